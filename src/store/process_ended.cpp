/*
 * Signal 0 only probes; a process refused with EPERM still exists.
 */
#include "store/process_ended.h"

#include <cerrno>
#include <csignal>

namespace plumora {

bool process_has_ended(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

}  // namespace plumora
