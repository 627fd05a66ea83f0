#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/scene/FrameLoop.h"
#include "support/TempDir.h"

using platform::Log;

namespace {

std::string Read(const std::filesystem::path& file)
{
	std::ifstream in(file);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

// The file gets a frame's lines in one write at the end of the frame, and what is left when it closes.
TEST(LogFile, LinesReachTheFileAtTheEndOfTheFrameAndWhenItCloses)
{
	test::TempDir dir;
	const auto file = dir / "director.log";
	Log::OpenFile(file);
	platform::LogCapture capture;

	Log::Line("first");
	Log::Line("second");
	// Tests see their lines at once.
	EXPECT_EQ(capture.Lines().size(), 2u);
	EXPECT_EQ(Read(file), "");
	platform::FrameLoop loop;
	loop.RunFrame(1.f / 60.f);
	EXPECT_EQ(Read(file), "first\nsecond\n");

	Log::Line("last");
	Log::CloseFile();
	EXPECT_EQ(Read(file), "first\nsecond\nlast\n");
	// Reopened, the file is added to, not replaced.
	Log::OpenFile(file);
	Log::Line("again");
	Log::Flush();
	Log::CloseFile();
	EXPECT_EQ(Read(file), "first\nsecond\nlast\nagain\n");
}

// A crash between two frames must not take the lines that led to it with it.
TEST(LogFile, ACrashWritesTheLinesKeptSoFar)
{
	test::TempDir dir;
	const auto file = dir / "director.log";
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	if(child == 0)
	{
		// The crash report of the sanitizer, when there is one, is not this test's output.
		const int quiet = ::open("/dev/null", O_WRONLY);
		::dup2(quiet, STDERR_FILENO);
		Log::SetEcho(false);
		Log::OpenFile(file);
		Log::FlushOnCrash();
		Log::Line("before the crash");
		std::raise(SIGSEGV);
		_exit(0);
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not crash";
	EXPECT_EQ(Read(file), "before the crash\n");
}

}  // namespace
