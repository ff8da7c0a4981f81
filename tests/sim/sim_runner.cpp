/*
 * RunSim runs the simulator at DURORAVE_SIM_PATH through the shell, with the script written to a
 * temporary file and redirected to its input. It splits the program's output into lines and
 * returns them with the exit status, then deletes the script file.
 */
#include "sim_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace durorave::test {

SimRun RunSim(const std::vector<std::string>& arguments, const std::string& script) {
  // The script goes through a file so that a large one cannot block the pipe.
  std::string scriptPath =
      (std::filesystem::temp_directory_path() / "durorave-script-XXXXXX").string();
  // mkstemp creates the file and replaces the XXXXXX in scriptPath in place, so the string
  // afterwards names that file.
  const int fd = mkstemp(scriptPath.data());
  if (fd < 0) throw std::runtime_error("cannot make a script file");
  close(fd);
  std::ofstream(scriptPath) << script;

  std::string command = DURORAVE_SIM_PATH;
  // Each argument is wrapped in single quotes so that the shell passes it as one word.
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " < ";
  command += scriptPath;
  SimRun run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) throw std::runtime_error("cannot start durorave-sim");
  std::string current;
  for (int c; (c = std::fgetc(out)) != EOF;) {
    if (c == '\n') {
      run.lines.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(c);
    }
  }
  // A last line with no closing newline is still kept.
  if (!current.empty()) run.lines.push_back(current);
  const int status = pclose(out);
  // A run that did not exit normally, such as one ended by a signal, reports -1.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::remove(scriptPath.c_str());
  return run;
}

}  // namespace durorave::test
