#!/usr/bin/env bash
# symbols.sh NM LIBRARY: the library exports its whole interface and nothing else.
set -euo pipefail

routines=(
  i{s,d,c,z}{amax,amin} {s,d,sc,dz}{asum,nrm2} {s,d,c,z}{axpy,axpby,copy,swap,scal,rotg}
  {cs,zd}{scal,rot} {s,d}{dot,rot,rotm,rotmg,cabs1} {c,z}{dotu,dotc} sdsdot dsdot
  {s,d,c,z}{gemv,gbmv,trmv,tbmv,tpmv,trsv,tbsv,tpsv}
  {s,d}{symv,sbmv,spmv,ger,syr,spr,syr2,spr2} {c,z}{hemv,hbmv,hpmv,geru,gerc,her,hpr,her2,hpr2}
  {s,d,c,z}{gemm,symm,syrk,syr2k,trmm,trsm} {c,z}{hemm,herk,her2k}
)
((${#routines[@]} == 156))

expected() {
  for name in "${routines[@]}"; do
    printf '%s\n' "$name" "${name^^}" "${name}_"
    [[ $name == [cz]dot[uc] ]] && echo "cblas_${name}_sub" || echo "cblas_$name"
  done
  printf '%s\n' convolution_mm ZUPRAVersion{String,Info} \
    android_{getCpuFamily,getCpuFeatures,getCpuCount,setCpu} \
    zupra::helper::{MAX,MIN}'(long, long)' zupra::helper::{ABS,SQRT}'('{float,double}')' \
    zupra::helper::{REAL,IMAG}'('{float,double,'std::complex<'{float,double}'>'}')' \
    'float zupra::helper::CONJG<float>(bool, float)' \
    'double zupra::helper::CONJG<double>(bool, double)' \
    'zupra::error::xerbla(std::string, int)' 'zupra::error::zupra_error(std::string)' \
    {typeinfo,'typeinfo name',vtable}' for vorn::'{vorn,error,api,tls}_exception
}

exported() {
  "$1" --dynamic --defined-only --demangle "$2" | cut -d' ' -f3- |
    sed 's/std::__cxx11::basic_string<.*> >/std::string/'
}

diff <(expected | sort) <(exported "$1" "$2" | sort)
