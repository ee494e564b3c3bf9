// The exceptions with which the task runtime reports misuse. They pass through ZUPRA's entry points
// to the application.
#pragma once

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#pragma GCC visibility push(default)
namespace vorn {

namespace internal {

[[gnu::format(printf, 1, 2)]] std::string strprintf(const char* format, ...);

struct demangler {
  static std::string do_work(const std::type_info& type);
};

}  // namespace internal

class vorn_exception : public std::exception {
 public:
  const char* what() const noexcept override = 0;

 private:
  // Defined in libZUPRA for each class, so that its type information exists only there: libc++
  // tells types apart by that address.
  virtual void anchor();
};

// A message, and the place that raised it.
class error_exception : public vorn_exception {
 public:
  error_exception(std::string message, const char* file, unsigned line, const char* function)
      : message_(std::move(message)),
        what_(internal::strprintf("%s: %u %s(): %s", file, line, function, message_.c_str())),
        file_(file),
        line_(line),
        function_(function),
        type_(internal::demangler::do_work(typeid(error_exception))) {}

  const char* what() const noexcept override { return what_.c_str(); }
  virtual const char* message() const noexcept { return message_.c_str(); }
  virtual const char* file() const noexcept { return file_.c_str(); }
  virtual unsigned line() const noexcept { return line_; }
  virtual const char* function() const noexcept { return function_.c_str(); }
  virtual const char* type() const noexcept { return type_.c_str(); }

 private:
  void anchor() override;

  std::string message_;
  std::string what_;
  std::string file_;
  unsigned line_;
  std::string function_;
  std::string type_;
};

// Misuse of the runtime, such as a call that needs tasks while it is not running.
class api_exception : public error_exception {
 public:
  using error_exception::error_exception;

 private:
  void anchor() override;
};

// A failure of scheduler-local storage.
class tls_exception : public error_exception {
 public:
  using error_exception::error_exception;

 private:
  void anchor() override;
};

}  // namespace vorn
#pragma GCC visibility pop
