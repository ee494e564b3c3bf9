/* A small host program: starts the runtime, calls a few routines and prints their results. */

#include <stdio.h>
#include <vorn/runtime.h>
#include <zupra/blas.h>
#include <zupra/cblas.h>
#include <zupra/convolution.h>
#include <zupra/version.h>

/* Prints a row-major matrix. */
static void show(const char* title, int rows, int columns, const float* values) {
  /* Rows lie one after another, so element (1, 0) of a 2x3 matrix is values[3]. */
  printf("%s\n", title);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) printf("%6g", values[i * columns + j]);
    printf("\n");
  }
}

static void version(void) {
  ZUPRAVersionRecord v;
  ZUPRAVersionInfo(&v);
  printf("%s\n%s\n", v.product, v.company);
  printf("version %d.%d.%d, build %d of %s, for %s\n", v.major, v.minor, v.patch, v.build, v.date,
         v.arch);
  printf("processor-specific kernels: %s\n", v.kernel_name);
}

/* Through the C interface. */
static void multiply(void) {
  const float A[2 * 3] = {1, 2, 3, 4, 5, 6};
  const float B[3 * 2] = {100, 1, 10, 1, 1, 1};
  float C[2 * 2];
  /* In row-major order a leading dimension is the length of a row: 3 for A, 2 for B and C. With
     beta 0, C needs no values beforehand. The result is {123, 6, 456, 15}; for instance 1*100 +
     2*10 + 3*1 = 123. */
  cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, 2, 2, 3, 1, A, 3, B, 2, 0, C, 2);

  show("\nMatrix multiply. A =", 2, 3, A);
  show("B =", 3, 2, B);
  show("A B, which spells out each row of A and then sums it =", 2, 2, C);
}

/* Through the Fortran-style interface, which is column-major: it sees L as the transpose of an
 * upper triangle. */
static void solve(void) {
  const float L[3 * 3] = {2, 0, 0, 1, 2, 0, 1, 1, 2};
  float x[3] = {2, 5, 9};
  const long n = 3, increment = 1;
  show("\nTriangular solve. L =", 3, 3, L);
  show("b =", 1, 3, x);

  /* Replaces b by x: 2/2 = 1, then (5 - 1)/2 = 2, then (9 - 1 - 2)/2 = 3. */
  strsv("Upper", "Transposed", "Non-unit", &n, L, &n, x, &increment);
  show("the solution of L x = b is x =", 1, 3, x);
}

static void convolve(void) {
  /* A pad of 1 around a 3x3 filter at stride 1 keeps the output at 6x4. */
  enum { planar = 0, width = 6, height = 4, channels = 1, filters = 1, side = 3, pad = 1 };
  const float filter[side * side] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  float image[height * width] = {0}, output[height * width];
  /* The two pixels are close enough to share neighbours: the output at row 1, column 2 covers both
     and is 11. */
  image[1 * width + 1] = 1;
  image[2 * width + 3] = 10;
  convolution_mm(planar, planar, false, image, width, height, channels, filter, filters, side, pad,
                 1, output, width, height);

  show("\nConvolution. The image =", height, width, image);
  show("the sum of the 3x3 pixels around each =", height, width, output);
}

int main(void) {
  /* Comes before the routines, which may run as tasks; on failure nothing is called. */
  if (vorn_start(0) != 0) return 1;
  version();
  multiply();
  solve();
  convolve();
  vorn_stop();
  return 0;
}
