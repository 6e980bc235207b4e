#pragma once
// What `xbtool --help` and `xbtool COMMAND --help` print: one entry per
// command, with its synopsis and what it does. The manual page
// (packaging/man/xbtool.1) says the same at more length; keep them in step.
#include <string>

namespace xbtool {

struct CommandHelp {
  const char* name;
  const char* synopsis;  // after "xbtool "
  const char* text;      // what it does, its options; lines of at most 78 columns
};

// The entry for `name`, or nullptr.
const CommandHelp* FindCommandHelp(const std::string& name);
// The whole usage text: every command's synopsis and the options all share.
std::string GeneralUsage();

}  // namespace xbtool
