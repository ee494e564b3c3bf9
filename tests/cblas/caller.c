/* A caller as C programmers write them: every spelling of the types, `int` sizes, and complex
 * values as pairs. caller_test.cpp compiles this text as C++ too. */
#include "zupra/cblas.h"

/* Returns 0, or the number of the first check that fails. */
int standard_calls(void) {
  const enum CBLAS_ORDER rows = CblasRowMajor;
  const CBLAS_ORDER same_rows = rows;
  const enum CBLAS_LAYOUT columns = CblasColMajor;
  const CBLAS_LAYOUT same_columns = columns;
  const enum CBLAS_TRANSPOSE plain = CblasNoTrans;
  const CBLAS_TRANSPOSE adjoint = CblasConjTrans;
  const enum CBLAS_UPLO upper = CblasUpper;
  const CBLAS_DIAG unit = CblasUnit;
  const CBLAS_SIDE left = CblasLeft;
  const int two = 2;

  const double A[] = {1, 2, 3, 4, 5, 6}, B[] = {1, 0, -1};
  double C[] = {10, 20};
  const float pairs[] = {1, 2, 3, 4}, i[] = {0, 1}, zero[] = {0, 0};
  float result[2];
  CBLAS_INDEX largest;

  cblas_dgemm(same_rows, plain, plain, two, 1, 3, 2, A, 3, B, 1, 1, C, 1);
  if (C[0] != 6 || C[1] != 16) return 1;
  cblas_dtrsm(same_columns, left, upper, plain, unit, two, 1, 1, A, two, C, two);
  if (C[0] != -42 || C[1] != 16) return 2;
  largest = cblas_idamax(6, A, 1);
  if (largest != 5) return 3;
  cblas_cgemv(rows, adjoint, 1, 1, i, pairs, 1, pairs + 2, 1, zero, result, 1);
  if (result[0] != 2 || result[1] != 11) return 4;

  /* The values are part of the binary interface. */
  if (CblasRowMajor != 101 || CblasColMajor != 102 || CblasNoTrans != 111 || CblasTrans != 112 ||
      CblasConjTrans != 113 || CblasUpper != 121 || CblasLower != 122 || CblasNonUnit != 131 ||
      CblasUnit != 132 || CblasLeft != 141 || CblasRight != 142 || sizeof rows != 4)
    return 5;
  return 0;
}
