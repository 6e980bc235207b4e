#include "tools/xbtool/commands.h"
namespace xbtool {
int ImportCommand(const Options&) { return 1; }
}
