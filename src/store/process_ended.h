#pragma once
#include <sys/types.h>

namespace plumora {

// Whether the process that named a leftover after itself (a temporary save, an
// import copy, a restore under way) runs no more, so that its leftover may be
// cleaned up. A number the system has since given to a new process counts as
// running: the leftover then waits for a later look.
bool process_has_ended(pid_t process);

}  // namespace plumora
