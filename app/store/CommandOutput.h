#pragma once
// How the headless commands (--export, --restore, --import) report a
// failure: each line of the message on stderr after "quillpad: ".
#include <QString>
#include <cstdio>

namespace qp {

inline void PrintCommandError(const QString& text) {
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
    std::fprintf(stderr, "quillpad: %s\n", qPrintable(line));
}

}  // namespace qp
