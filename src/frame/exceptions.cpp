#include "vorn/exceptions.h"

void vorn::vorn_exception::anchor() {}
void vorn::error_exception::anchor() {}
void vorn::api_exception::anchor() {}
void vorn::tls_exception::anchor() {}
