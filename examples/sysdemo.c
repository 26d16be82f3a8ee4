// demo: the direct system-call entries, the allocator, and the process map
// demo-run: $prog "$top/examples"
/* Lists a directory through _abi_getdents, prints the system name through
   _abi_sysinfo, forks with _abi_vfork, allocates, and shows which shared
   objects are mapped into the process: amber's, and nothing else but the
   dynamic loader. */
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/systeminfo.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t _abi_vfork(void);

static void list_directory(const char *path) {
  char buf[2048];
  int fd = _open(path, O_RDONLY);
  int n, count = 0;
  if (fd < 0) {
    printf("cannot open %s\n", path);
    return;
  }
  printf("entries of %s:", path);
  // Each call refills buf with whole records and returns their length in bytes; zero at the end of
  // the directory, or a negative error, ends the loop.
  while ((n = _abi_getdents(fd, (struct dirent *)buf, sizeof buf)) > 0) {
    int off = 0;
    while (off < n) {
      struct dirent *d = (struct dirent *)(buf + off);
      if (d->d_name[0] != '.') {
        printf(" %s", d->d_name);
        count++;
      }
      // Records vary in length, so d_reclen is the only way to the next one.
      off += d->d_reclen;
    }
  }
  printf("  (%d)\n", count);
  _close(fd);
}

static void show_system(void) {
  char name[64], machine[64];
  if (_abi_sysinfo(SI_SYSNAME, name, sizeof name) < 0) strcpy(name, "?");
  if (_abi_sysinfo(SI_MACHINE, machine, sizeof machine) < 0) strcpy(machine, "?");
  printf("system name: %s, machine: %s\n", name, machine);
}

static void fork_child(void) {
  int status = 0;
  pid_t pid = _abi_vfork();
  // The child leaves through _exit, since exit would also flush stdio buffers that belong to the
  // parent.
  if (pid == 0) _exit(7);
  if (pid < 0) {
    printf("vfork failed\n");
    return;
  }
  _waitpid(pid, &status, 0);
  // The exit code sits in bits 8 to 15 of the status: 7 arrives as 0x0700 and the shift gives 7
  // back.
  printf("vfork: child %ld ended with status %d\n", (long)pid, (status >> 8) & 0xff);
}

static void allocate(void) {
  size_t total = 0;
  int i;
  char *blocks[100];
  for (i = 0; i < 100; i++) {
    // Sizes climb from 16 to 98719 bytes (16 + 99 * 997), so small and large requests are both
    // exercised; the total is 4936750.
    size_t size = 16 + (size_t)i * 997;
    blocks[i] = malloc(size);
    memset(blocks[i], i, size);
    total += size;
  }
  for (i = 0; i < 100; i++) free(blocks[i]);
  printf("allocated and freed %lu bytes in 100 blocks\n", (unsigned long)total);
}

static void show_objects(void) {
  char buf[8192], *line, *end;
  int fd = _open("/proc/self/maps", O_RDONLY), n, len = 0;
  char seen[8][128];
  int nseen = 0, i;
  if (fd < 0) return;
  while (len < (int)sizeof buf - 1 && (n = _read(fd, buf + len, sizeof buf - 1 - len)) > 0) len += n;
  buf[len] = 0;
  _close(fd);
  printf("shared objects in this process:\n");
  for (line = buf; *line; line = end) {
    char *path;
    end = strchr(line, '\n');
    // Cuts the line off in place; a last line without a newline leaves end on the final zero,
    // which stops the outer loop.
    if (!end) end = line + strlen(line); else *end++ = 0;
    path = strchr(line, '/');
    if (!path || !strstr(path, ".so")) continue;
    // An object has a line for each of its mappings; i reaches nseen only for a path not yet
    // listed.
    for (i = 0; i < nseen && strcmp(seen[i], path) != 0; i++) {}
    if (i < nseen || nseen == 8 || strlen(path) >= sizeof seen[0]) continue;
    strcpy(seen[nseen++], path);
    printf("  %s\n", path);
  }
}

int main(int argc, char **argv) {
  list_directory(argc > 1 ? argv[1] : ".");
  show_system();
  fork_child();
  allocate();
  show_objects();
  return 0;
}
