#pragma once

#include <QString>
#include <QStringList>

// The process-wide values that start-up sets before it takes the batch road or the window road.
namespace Startup {

// "Pelorix " + version, with " (64-bit)" on a 64-bit build.
QString ApplicationTitle(const QString& version, bool is64Bit);
QString ApplicationTitle();

// The HTML help: beside the program in a build folder, else in the data folder of the installed prefix.
// The path beside the program is returned when neither exists.
QString HelpLocation(const QString& programFolder);

// Whether the first argument is "--version" (followed by "--verbose" for the libraries too) or "--help" ("-h"):
// pelorix then prints InformationText instead of opening a window or running a batch.
bool AsksForInformation(const QStringList& arguments);
// Empty for any other command line. The libraries' versions need a QCoreApplication.
QString InformationText(const QStringList& arguments);

// Two or more arguments after the program name take the batch road.
bool TakesBatchRoad(const QStringList& arguments);

// Set when the batch road is taken: no window may be created, every signature goes to the cache.
bool NoWindow();
void SetNoWindow(bool value);

int ExitCode();
void SetExitCode(int code);

// Lets the settings ask the imaging layer whether WebP, HEIC and AVIF decode on this system.
void InstallCodecTests();
// Sends what the decoder workers print on their standard error to the log, marked as theirs.
void LogDecoderMessages();

// Runs one batch comparison for the process command line and returns its exit code.
int RunBatchRoad(const QStringList& arguments);

} // namespace Startup
