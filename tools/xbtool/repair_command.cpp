#include "tools/xbtool/commands.h"
namespace xbtool {
int RepairCommand(const Options&) { return 1; }
}
