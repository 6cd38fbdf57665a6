// The nine converters. Each takes its whole command line and returns the exit status.
#pragma once

#include <span>

namespace vorn::convert {

using CommandLine = std::span<char* const>;

int CalsPackMain(CommandLine commandLine);
int DibExportMain(CommandLine commandLine);
int FaxPackMain(CommandLine commandLine);
int FaxUnpackMain(CommandLine commandLine);
int PcxExportMain(CommandLine commandLine);
int PcxImportMain(CommandLine commandLine);
int PntgImportMain(CommandLine commandLine);
int ResImportMain(CommandLine commandLine);
int SheetShiftMain(CommandLine commandLine);

}  // namespace vorn::convert
