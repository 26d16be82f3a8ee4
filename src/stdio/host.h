// The host runtime's kernel calls that the stream code uses.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
