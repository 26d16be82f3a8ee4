/* Security levels: conversion between the text of a level (an alias, or a
   classification with its categories) and the level identifier that names
   it in the level database under /etc/security/mac/. */
#ifndef _MAC_H
#define _MAC_H

#ifdef __cplusplus
extern "C" {
#endif

/* A level identifier: a positive 32-bit index into the level database. */
typedef unsigned long level_t;

/* Formats of lvlout. */
#define LVL_ALIAS 1 /* the level's alias, else its identifier in decimal */
#define LVL_FULL 2  /* classification[:category,...] or classification:ALL */

/* The text of a level to its identifier: 0 (errno 0), or -1 with errno
   EINVAL or EACCES (a level file could not be opened). */
int _lvlin(const char *text, level_t *lidp);
int lvlin(const char *text, level_t *lidp);

/* An identifier to text in buf: with bufsize 0 the size needed; else 1 when
   the text is the decimal identifier of a level that is not active, 0
   otherwise (errno 0 in both); -1 with errno EINVAL, EACCES or ENOSPC. */
int _lvlout(const level_t *lidp, char *buf, int bufsize, int format);
int lvlout(const level_t *lidp, char *buf, int bufsize, int format);

/* 0 for an active level, 1 for one defined but inactive, -1 with errno
   EINVAL or EACCES. */
int _lvlvalid(const level_t *lidp);
int lvlvalid(const level_t *lidp);

#ifdef __cplusplus
}
#endif

#endif
