/*
 * Words a design run's result as one line: the last status unless the run failed, otherwise the
 * unreadable box's option and text, the output that failed with the system's reason, or the last
 * status with the run's reason in parentheses.
 */
#include "options/run_report.h"

#include "options/echo_text.h"

namespace options {
namespace {

std::string OutputFailureText(const design::OutputTarget& target, const std::string& reason) {
  if (const std::string* path = std::get_if<std::string>(&target)) {
    return EchoText(*path) + ": " + EchoText(reason);
  }
  return WriteErrorText(reason);
}

}  // namespace

std::string FailureText(const design::DesignResult& result, const Options& options,
                        const std::string& lastStatus) {
  if (result.outcome != design::DesignOutcome::Failed) return lastStatus;
  if (result.unreadableBox) {
    // The box's enum value indexes options.boxOrigins, so the enum and that array must keep one
    // order.
    const BoxOrigin& origin = options.boxOrigins[static_cast<std::size_t>(*result.unreadableBox)];
    return origin.option + ": \"" + EchoText(origin.text) + "\" is not a number";
  }
  if (result.failedTarget) return OutputFailureText(*result.failedTarget, result.reason);
  if (!result.reason.empty()) return lastStatus + " (" + EchoText(result.reason) + ")";
  return lastStatus;
}

std::string WriteErrorText(const std::string& reason) { return "write error: " + EchoText(reason); }

}  // namespace options
