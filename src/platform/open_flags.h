#pragma once
// The open() flags the file code asks for, where a system has no such flag (Windows, for the
// unit tests under Wine) defined as 0: those systems have no links to follow and no FIFOs to
// block on, and CRLF translation is theirs to leave off.
#include <fcntl.h>

#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_BINARY
#define O_BINARY 0
#endif
