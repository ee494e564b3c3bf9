/* Which library is loaded. Neither query needs the task runtime. The texts belong to the library
 * and stay valid while it is loaded. */
#ifndef ZUPRA_VERSION_H
#define ZUPRA_VERSION_H

#include "zupra/common.h"

ZUPRA_BEGIN_C

typedef struct ZUPRAVersionRecord {
  const char* product;
  const char* company;
  int major;
  int minor;
  int patch;
  int build;
  const char* kernel_name; /* "AARCH64 A57", or "none" for the generic kernels */
  const char* arch;
  const char* date;
} ZUPRAVersionRecord;

void ZUPRAVersionString(const char** out);
void ZUPRAVersionInfo(ZUPRAVersionRecord* out);

ZUPRA_END_C

#endif
