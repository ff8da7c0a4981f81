#pragma once

#include <string>
#include <vector>

namespace durorave::test {

struct SimRun {
  int exitStatus = -1;
  std::vector<std::string> lines;  // standard output, one entry per line
};

// Runs durorave-sim with these arguments and the script on standard input.
SimRun RunSim(const std::vector<std::string>& arguments, const std::string& script);

}  // namespace durorave::test
