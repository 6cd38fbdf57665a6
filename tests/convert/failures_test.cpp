/*
 * Provokes refusals, cut inputs, failed writes, closed folders and signals in the converters, then
 * checks the exit status, the messages and what is left in the folder. Converters() supplies a
 * sound input per converter with the statuses expected for unusable paths, and LongRuns() supplies
 * the slower inputs for the signal test. A typical round writes "in" and an old output, runs the
 * converter, and compares the old bytes and an exact directory listing, so a stray temporary file
 * fails the test. Rounds of one test share a scratch folder, so their setup must undo what the
 * round before left. "errors" appears in the listings because Run() redirects stderr there.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <iostream>

#include "lib/picture/image_headers.h"
#include "lib/picture/pcx_format.h"
#include "tests/convert/converter_test.h"

namespace vorn::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Failures = ConverterTest;

// The data is appended as given and never measured against the header, so a test can build a file
// whose header and contents disagree.
std::string PcxFile(const PcxHeader& header, std::string_view data = "") {
  ByteWriter out;
  header.Write(out);
  return out.Take() + std::string(data);
}

// Gives the header alone, without pixel data; a case that needs bytes after it appends them.
std::string Raster(Size size) { return OwnHeader(kConverterBitmap, size); }

struct Converter {
  std::string name;
  std::string soundInput;  // Its output is longer than 4 KB.
  // The exit statuses expected when the input cannot be opened and when the output cannot be
  // created. They differ between converters, so the tests take them from here.
  int noInputStatus;
  int noOutputStatus;
};

// The pictures are 576 by 720, which is 72 bytes a line. The PCX header holds the last
// coordinates, hence 575 and 719, and its data byte 'x' (0x78) lies below 0xC0, so it stands for
// itself and is no run count. The style sheet has the count 0x20, low byte first, and so 32
// records of 200 bytes after 6 bytes of header; the s suffix keeps the zero byte in the literal.
std::vector<Converter> Converters() {
  const Bilevel picture = Bilevel::Random({576, 720}, 20);
  std::string macPaint(512, '\0');
  // A PackBits run: 0xB9 is 185, and 257 - 185 = 72 copies of 'x' fill one line of 576 pixels. The
  // escape ends before the 'x' because that is no hexadecimal digit.
  for (int row = 0; row < 720; ++row) macPaint += "\xB9x";
  return {{"calspack", picture.RasterFile(), 1, 1},
          {"faxpack", picture.RasterFile(), 1, 1},
          {"faxunpack", CalsHeader(picture.size) + picture.LibtiffStream(), 1, 1},
          {"pcxexport", picture.RasterFile(), 3, 4},
          {"pcximport", PcxFile({.max = {575, 719}, .bytesPerLine = 72}, std::string(72 * 720, 'x')), 3, 4},
          {"pntgimport", macPaint, 3, 4},
          {"resimport", ResFile(720, picture.rows), 1, 1},
          {"dibexport", picture.RasterFile(), 3, 4},
          {"sheetshift", "STY2\x20\0"s + std::string(32 * 200, 'x'), 2, 2}};
}

TEST_F(Failures, EveryConverterChecksItsCommandLine) {
  // Both links lead to "in", so the converter has to compare the files themselves and not the
  // spelling of their paths.
  folder.Run("touch in; ln -s in soft; ln in hard");
  for (const auto& [name, input, noInputStatus, noOutputStatus] : Converters()) {
    SCOPED_TRACE(name);
    folder.Write("in", input);
    // The init capture makes an ordinary variable of the structured binding, which some compilers
    // do not let a lambda capture. The text is sought in both streams together, so a converter may
    // print it on either.
    const auto expectRefusal = [&, name = name](const std::string& arguments, int status, const std::string& text) {
      const ConverterRun run = Run(name + " " + arguments);
      EXPECT_EQ(run.status, status) << arguments;
      EXPECT_THAT(run.output + run.errors, HasSubstr(text));
    };
    for (const char* arguments : {"", "in", "in out more"}) expectRefusal(arguments, 1, "Usage: " + name);
    for (const char* arguments : {"in in", "in ./in", "soft in", "in hard"})
      expectRefusal(arguments, 2, " be different");
    // "none" does not exist, so the first command has no input to open and the second has no
    // folder to put its output in.
    expectRefusal("none out", noInputStatus, " input");
    expectRefusal("in none/out", noOutputStatus, " output");
    // Checked after the commands that name the input as output too, since opening it for writing
    // could have emptied it. EXPECT_TRUE keeps a mismatch from printing the whole binary input.
    EXPECT_TRUE(folder.Read("in") == input);
    EXPECT_EQ(folder.Run("ls -A").output, "errors\nhard\nin\nsoft\n");
  }
}

// Some cases sit on a boundary. The width 4294967304 is 2^32 + 8, which would pass as 8 if it were
// cut to 32 bits. A ratio of nan compares false with both limits, so a test for "too small or too
// large" would let it through. Five style records need 6 + 5 * 200 = 1006 bytes, but that file has
// 1206. A PCX line of 5000 bytes makes 40000 pixels.
TEST_F(Failures, ARefusedInputLeavesTheOutputAlone) {
  const std::string viewerForm = OwnHeader(kViewerIdentification, {8, 1});
  const std::string foreign = "in is not a legitimate image file\n";
  const std::string oddWidth = "ERROR: the pixels per line must be divisible by 8.\n";
  const std::string cutHeader = "Error reading compressed file's header section.\n";
  const std::string uncool = "Uncool percentage, range is 0.001 < R < 1.0\n";
  const struct {
    std::string command;
    std::string input;
    int status;
    // An empty text here or in `output` matches anything, so such a case leaves that stream
    // unchecked.
    std::string errors;  // Its start.
    std::string output;  // Its end.
  } cases[] = {
      {"calspack in out", "", 1, "Error reading bitmap file's header section.\n\nFATAL ERROR!! Press return..."},
      {"calspack in out", viewerForm, 1, foreign},
      {"calspack in out", Raster({8, 65537}), 1, "in: 8 pixels per line and 65537 lines are out of range"},
      {"faxpack in out", "", 1, cutHeader + "\nFATAL"},
      {"faxpack in out", Raster({2550, 1}), 1, "", "\n" + oddWidth},
      {"faxpack in out", Raster({8, 1}).replace(53, 11, " 4294967304"), 1, "", oddWidth},
      {"faxunpack in out", viewerForm, 2, "", foreign},
      {"faxunpack in out", CalsHeader({8, 1}, 100), 2, "", foreign},
      {"faxunpack in out", CalsHeader({8, 1}).substr(0, 300), 7, "",
       "\nError reading input file header (read 44 bytes)\n"},
      {"faxunpack in out", CalsHeader({-8, 1}), 8, "in: -8 pixels"},
      {"faxunpack in out", CalsHeader({32760, 1}), 8, "in: 32768 pixels"},
      {"pcxexport in out -x 0.5", Raster({8, 1}), 4, "", "Unrecognized option: '-x'\n"},
      {"pcxexport in out -r 0.0005", Raster({8, 1}), 5, "", uncool},
      {"pcxexport in out -r nan", Raster({8, 1}), 5, "", uncool},
      {"pcxexport in out -r 0.1", Raster({8, 100}), 8, "in: the output would have 0 pixels"},
      {"pcxexport in out", "", 5, "", cutHeader},
      {"pcxexport in out", viewerForm, 6, "", foreign},
      {"dibexport in out", Raster({2550, 1}), 7, oddWidth},
      {"dibexport in out", Raster({8, 0}), 8, "in: 8 pixels per line and 0 lines"},
      {"pcximport in out", Raster({8, 1}) + std::string(100, 'x'), 8, "in: not a PC Paintbrush file\n"},
      {"pcximport in out", PcxFile({.planes = 4, .bytesPerLine = 1}), 8, "in: not a picture of two colors"},
      {"pcximport in out", PcxFile({.bytesPerLine = 5000}), 8, "in: 40000 pixels"},
      {"pntgimport in out", "short", 8, "in: not a MacPaint file\n"},
      {"resimport in out", " " + ResFile(1, "a"), 8, "in: not a Xerox RES file\n"},
      {"resimport in out", ResFile(1, "a").replace(40, 2, "\xA0\x67"), 8,
       "in: the file has its END before the picture\n"},
      {"resimport in out", ResFile(1, "a").substr(0, 60), 8, "in: the file ends before the picture\n"},
      {"resimport in out", ResFile(0, "a"), 8, "in: 0 pixels per line and 0 lines"},
      {"sheetshift in out", "STY1", 3, "Unrecognized input file type\n"},
      {"sheetshift in out", "STY2\5\0"s + std::string(1200, 'x'), 3, "fsize=1206  calc'ed=1006\n",
       "Number of tags: 5\n"},
  };
  // Written once for all cases: if one case damages it, the later ones report the damage too, and
  // the first failure is the one to look at.
  folder.Write("out", "old");
  for (const auto& refusal : cases) {
    // The pointer difference is the zero-based index of the case in the table, which tells apart
    // cases with the same command.
    SCOPED_TRACE(refusal.command + ", case " + std::to_string(&refusal - cases));
    folder.Write("in", refusal.input);
    const ConverterRun run = Run(refusal.command);
    EXPECT_EQ(run.status, refusal.status);
    EXPECT_THAT(run.errors, StartsWith(refusal.errors));
    EXPECT_THAT(run.output, testing::EndsWith(refusal.output));
    EXPECT_EQ(Output(), "old");
    EXPECT_EQ(folder.Run("ls -A").output, "errors\nin\nout\n");
  }
}

void ExpectFailureInOneLine(const ConverterRun& run) {
  EXPECT_GT(run.status, 0);
  // The upper bound separates a converter's own failure from a shell's 127 for a command not found
  // or 128 plus the signal number for a crash.
  EXPECT_LE(run.status, 8);
  EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
  EXPECT_THAT(run.output, Not(HasSubstr("Done")));
}

// A converter that fails leaves the old output byte for byte, or no file where there was none.
void ExpectOldOutput(const Scratch& folder, const std::optional<std::string>& old, const std::string& files) {
  if (old) {
    EXPECT_TRUE(folder.Read("out") == *old) << "the old output stays as it was";
  }
  // With no old output the caller leaves "out" off the list, so this comparison also proves that
  // none was created.
  EXPECT_EQ(folder.Run("ls -A").output, files);
}

TEST_F(Failures, InputThatEndsEarlyFailsAndKeepsTheOldOutput) {
  const std::string old(12288, '\x5A');
  for (const Converter& converter : Converters()) {
    if (converter.name == "sheetshift") continue;  // It checks the size before it converts.
    SCOPED_TRACE(converter.name);
    // Cuts near the end, so that much of the picture is there before the data runs out: the
    // MacPaint file shrinks from 1952 to 1852 bytes and still holds 670 of its 720 lines. An input
    // must be longer than 100 bytes, or the unsigned subtraction wraps and nothing is cut.
    const std::string cut = converter.soundInput.substr(0, converter.soundInput.size() - 100);
    for (const std::optional<std::string>& before : {std::optional(old), std::optional<std::string>()}) {
      // Removes what the previous round or converter left; a file that is not there is no error.
      std::filesystem::remove(folder.Path() / "out");
      if (before) folder.Write("out", *before);
      ExpectFailureInOneLine(Convert(converter.name, cut));
      ExpectOldOutput(folder, before, before ? "errors\nin\nout\n" : "errors\nin\n");
    }
  }
}

TEST_F(Failures, AFailedWriteIsReportedAndKeepsTheOldOutput) {
  const SmallDisk disk(folder.Path() / "full", 16);
  // Only the rounds on the small disk are left out, by the `continue` below; skipping the test as
  // a whole would lose the size limit rounds as well.
  if (!disk.Mounted()) std::cout << "[ SKIPPED  ] no file system of 16 KB can be mounted here\n";
  struct Place {
    const char* what;
    // Writing past the limit raises SIGXFSZ, which ends a process by default, so the converter
    // must outlive that signal to report the error. The old output of 12288 bytes is beyond the
    // limit of 4096 too, so overwriting it and then putting it back could not work.
    std::string limit;   // Before the command.
    std::string output;  // The output's path in the folder.
    std::string old;     // Each new output is longer.
  };
  // The file system is filled up beside the old output.
  const Place places[] = {{"at a file size limit", "prlimit --fsize=4096 ", "out", std::string(12288, '\x5A')},
                          {"on a full file system", "", "full/out", std::string(4096, '\x5A')}};
  for (const Converter& converter : Converters()) {
    folder.Write("in", converter.soundInput);
    for (const Place& place : places) {
      if (place.output != "out" && !disk.Mounted()) continue;
      for (const bool twin : {false, true}) {
        SCOPED_TRACE(converter.name + " " + place.what + (twin ? ", with a hard link" : ""));
        const HostPath output = folder.Path() / place.output;
        const std::string& old = place.old;
        // The order matters: the disk is emptied first, the old output is written while there is
        // room, and only then does the filler take the rest, with `cat` running until the disk is
        // full.
        folder.Run("rm -f full/* out twin");
        folder.Write(output.lexically_relative(folder.Path()), old);
        if (disk.Mounted()) folder.Run("cat /dev/zero > full/filler 2>/dev/null");
        // A hard link rules out simply renaming a new file over the output, since the twin would
        // keep the old contents even after a success. The old bytes must therefore survive under
        // both names.
        if (twin) std::filesystem::create_hard_link(output, output.parent_path() / "twin");
        const ConverterRun run = Run(place.limit + converter.name + " in " + place.output);
        ExpectFailureInOneLine(run);
        EXPECT_THAT(run.errors, StartsWith(place.output + ": cannot be written"));
        EXPECT_TRUE(ReadHostFile(output).ValueOr("") == old) << "the old output stays as it was";
        if (twin) {
          EXPECT_TRUE(ReadHostFile(output.parent_path() / "twin").ValueOr("") == old);
        }
        EXPECT_EQ(folder.Run("ls -A " + output.parent_path().string()).output.find(".vorn"), std::string::npos);

        // The second half repeats the run without an old output. The filler is written anew
        // because the `rm` removed it, and it now also takes the space the old output had.
        folder.Run("rm -f full/* out twin");
        if (disk.Mounted()) folder.Run("cat /dev/zero > full/filler 2>/dev/null");
        ExpectFailureInOneLine(Run(place.limit + converter.name + " in " + place.output));
        EXPECT_FALSE(std::filesystem::exists(output)) << "no output where there was none";
      }
    }
  }
}

// A second name of the output, or a folder that takes no new file, is written as the file itself is: in place.
TEST_F(Failures, AnOutputWithASecondNameOrInAClosedFolderIsWrittenInPlace) {
  OpenTheWayTo(folder.Path() / "in");
  std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
  // Mode 0555 does not stop a process with root's rights from creating files, so the converter is
  // run behind this prefix.
  const std::string asReader = AsAnotherReaderCommand();
  for (const Converter& converter : Converters()) {
    SCOPED_TRACE(converter.name);
    folder.Run("rm -rf closed out twin errors");
    folder.Write("in", converter.soundInput);
    folder.Write("closed/out", "old");
    // The link is made before the folder is closed. Mode 0555 forbids new names in "closed", while
    // 0666 still lets the existing file be opened for writing.
    folder.Run("chmod 0666 in closed/out && ln closed/out twin && chmod 0555 closed");
    const ConverterRun run = Run(asReader + converter.name + " in closed/out");
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    const std::string written = folder.Read("closed/out");
    EXPECT_GT(written.size(), 4096U);
    // The twin can match only if the converter wrote into the same file and did not put a new one
    // in its place.
    EXPECT_TRUE(folder.Read("twin") == written) << "the other name holds the new output too";
    EXPECT_EQ(folder.Run("ls -A closed").output, "out\n");

    EXPECT_EQ(Run(asReader + converter.name + " in closed/new").status, converter.noOutputStatus);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "closed/new"));
    // Without write permission on the folder, the `rm -rf` of the next round could not remove the
    // file in it.
    folder.Run("chmod 0755 closed");
  }
}

// Inputs of many lines, each with a line of progress, that cannot be converted before the progress fills a pipe.
std::vector<Converter> LongRuns() {
  constexpr int kLines = 3000;
  const Bilevel picture = Bilevel::Random({64, kLines}, 20);
  std::string macPaint(512, '\0');
  for (int row = 0; row < 720; ++row) macPaint += "\xB9x";
  // The record count is stored low byte first: 3000 = 11 * 256 + 184 gives the bytes 184 and 11.
  // The loop then adds 3000 records of 4 + 196 = 200 bytes.
  std::string styles = "STY2" + std::string{static_cast<char>(kLines % 256), static_cast<char>(kLines / 256)};
  for (int record = 0; record < kLines; ++record) styles += "name" + std::string(196, '\0');
  // The two statuses are zero because the signal test does not read them.
  return {{"calspack", picture.RasterFile(), 0, 0},
          {"faxpack", picture.RasterFile(), 0, 0},
          {"faxunpack", CalsHeader(picture.size) + picture.LibtiffStream(), 0, 0},
          {"pcxexport", picture.RasterFile(), 0, 0},
          {"pcximport", PcxFile({.max = {63, kLines - 1}, .bytesPerLine = 8}, std::string(8 * kLines, 'x')), 0, 0},
          {"pntgimport", macPaint, 0, 0},
          {"resimport", ResFile(kLines, picture.rows), 0, 0},
          {"dibexport", picture.RasterFile(), 0, 0},
          {"sheetshift", styles, 0, 0}};
}

// The converter's new output is open, without a name, in the output's folder.
bool WritesItsOutput(pid_t converter, const HostPath& folder) {
  // Errors are collected here and not examined: if the process or a descriptor has gone, the loop
  // finds nothing or an empty path, and neither matches.
  std::error_code gone;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(converter) + "/fd", gone)) {
    const std::string file = std::filesystem::read_symlink(entry.path(), gone).string();
    // Linux adds " (deleted)" to the link of an open file that has no name. The slash after the
    // folder keeps a neighbour whose name merely begins the same from matching.
    if (file.starts_with(folder.string() + "/") && file.ends_with(" (deleted)")) return true;
  }
  return false;
}

// Starts the converter on "in" and "out" in the folder and ends it with the signal while it writes its output. The
// progress goes into a pipe that is nearly full already and that nobody reads, so the run waits on it midway.
int InterruptedStatus(const Scratch& folder, const std::string& converter, int signal) {
  std::array<int, 2> progress{};
  // A result of -1 does not read as death by a signal, so the caller's check fails when the setup
  // does.
  if (pipe(progress.data()) != 0) return -1;
  const int room = fcntl(progress[1], F_GETPIPE_SZ);
  // Leaves 512 bytes free: a pipe of 65536 gets 65024 bytes of filler. This write fits and does
  // not block, whereas progress of 8 bytes a line fills the rest after 64 lines.
  const std::string filler(room > 512 ? room - 512 : 0, '.');
  if (write(progress[1], filler.data(), filler.size()) != static_cast<ssize_t>(filler.size())) return -1;
  const std::string program = (BuildFolder() / "bin" / converter).string();
  const pid_t child = fork();
  if (child == 0) {
    // An ignored signal stays ignored across exec, for instance SIGHUP under nohup, and the
    // converter would then inherit that from the test's own environment.
    for (const int ending : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM}) std::signal(ending, SIG_DFL);
    // SIGQUIT dumps core by default, and a core file in the folder would spoil the listing.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const int nothing = open("/dev/null", O_RDWR);
    if (dup2(progress[1], STDOUT_FILENO) < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(nothing, STDERR_FILENO) < 0 ||
        chdir(folder.Path().c_str()) != 0) {
      // _exit skips the exit handlers and buffered output that the child copied from the test
      // process. Statuses 126 and 127 are ordinary exits, so the caller sees them as failures.
      _exit(126);
    }
    execl(program.c_str(), converter.c_str(), "in", "out", nullptr);
    _exit(127);
  }
  close(progress[1]);
  // Polls for about 5 seconds at most and then sends the signal anyway. A child that ended early
  // stays a zombie until waitpid, so its number cannot have passed to another process.
  for (int tries = 0; tries < 5000 && !WritesItsOutput(child, folder.Path()); ++tries) usleep(1000);
  kill(child, signal);
  int status = -1;
  waitpid(child, &status, 0);
  // The read end stays open until the child is gone; this way the converter blocks on the full
  // pipe and cannot be ended by SIGPIPE instead of the chosen signal.
  close(progress[0]);
  return status;
}

TEST_F(Failures, AnInterruptedRunLeavesTheOldOutputAndNoTemporaryFile) {
  for (const Converter& converter : LongRuns()) {
    // SIGKILL cannot be caught, so no cleanup code runs; the unfinished output disappears only
    // because it has no name yet.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGKILL}) {
      SCOPED_TRACE(converter.name + " " + strsignal(signal));
      folder.Write("in", converter.soundInput);
      folder.Write("out", "the old output");
      const int status = InterruptedStatus(folder, converter.name, signal);
      // An exit status of 128 plus the signal number is not enough: a converter that catches the
      // signal must still die of it.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "the status tells of the signal: " << status;
      // No "errors" here, because the converter is started directly and not through Run().
      EXPECT_EQ(folder.Run("ls -A").output, "in\nout\n");
      EXPECT_EQ(Output(), "the old output");
    }
  }
}

// `script` gives the converter a terminal.
TEST_F(Failures, OnlyATerminalIsClearedAndAskedForAKey) {
  // `keys` is a shell command whose output is typed into the terminal. `command` stands in single
  // quotes and so must contain none. The -e option makes `script` return the status of the
  // command.
  const auto onTerminal = [&](const std::string& keys, const std::string& command) {
    return folder.Run(Format("(%s) | script -qec '%s' /dev/null", keys, command));
  };
  folder.Write("in", Bilevel::White({8, 1}).RasterFile());
  EXPECT_THAT(onTerminal("true", "pcxexport in out").output,
              testing::AllOf(HasSubstr("\x1B[2J\x1B[1;1HVORN"), HasSubstr("\x1B[12;1HInput")));

  // "pressed" is created half a second in, just before the key is sent. The final `ls` finds it
  // only if pcximport, started without arguments, was still waiting for that key; its own status
  // is dropped by the semicolon.
  const CommandResult waited = onTerminal("sleep 0.5; touch pressed; printf k", "pcximport; ls pressed");
  EXPECT_EQ(waited.status, 0) << waited.output;
}

}  // namespace
}  // namespace vorn::test
