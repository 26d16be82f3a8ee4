// The library's private file-status wrappers: each passes the layout version
// of the status record it is built for to the host's versioned call.
#pragma once

#include <sys/stat.h>

#include "support/export.h"

extern "C" {
AMBER_PRIVATE int _stat(const char* path, struct stat* buf);
AMBER_PRIVATE int _lstat(const char* path, struct stat* buf);
AMBER_PRIVATE int _fstat(int fd, struct stat* buf);
AMBER_PRIVATE int _mknod(const char* path, mode_t mode, dev_t dev);
}
