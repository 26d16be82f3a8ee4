/* Points the system root at the users fixture tree; must run before the
   program's first absolute path. */
#ifndef USERS_ROOT_H
#define USERS_ROOT_H

#include <stdlib.h>
#include <string.h>

static char users_root_env[1100];

static int use_users_root(void) {
  const char *fixtures = getenv("AMBER_FIXTURES");
  if (!fixtures || strlen(fixtures) > 1000) return 0;
  strcpy(users_root_env, "AMBER_ROOT=");
  strcat(users_root_env, fixtures);
  strcat(users_root_env, "/users");
  return putenv(users_root_env) == 0;
}

#endif
