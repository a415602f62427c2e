// vorpane-cli-net: the network commands of vorpane-cli (host, join) in a program of their
// own, so that vorpane-cli's one-shot commands load no Qt library. vorpane-cli hands
// its arguments over unchanged.
#include <iostream>
#include <string>

#include "CliCommands.h"
#include "CliInput.h"

int main(int argc, char **argv) {
  using namespace vorpane::cli;
  const std::string command = argc > 1 ? argv[1] : "";
  const Args args(argc > 2 ? argv + 2 : argv + argc, argv + argc);
  if (command == "host") return HostCommand(args);
  if (command == "join") return JoinCommand(args);
  return BadInput("unknown network command '" + command + "' (host, join)");
}
