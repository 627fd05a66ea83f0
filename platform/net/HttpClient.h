#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// HTTPS GET (or POST) on a worker thread; the answer is handed to the main thread (MainThread::Post) and reaches
// the caller's completion in a later frame. TLS is always verified and every request has a deadline.
class HttpClient {
public:
	struct Request
	{
		std::string url;
		// Whole request, connection included.
		double timeoutSeconds = 10.0;
		double connectTimeoutSeconds = 5.0;
		// Certificates to trust instead of the system's (a test's own server); empty: the system's.
		std::string caFile;
		// Only https, unless a test allows plain http to a local server.
		bool allowPlainHttp = false;
		// An answer longer than this is an error, not a body.
		std::size_t maxBytes = 64 * 1024;
		// A POST of this body instead of a GET.
		bool post = false;
		std::string body;
		// Extra header lines ("Content-Type: application/json"). They may hold a secret: nothing here
		// writes them anywhere.
		std::vector<std::string> headers;
	};

	struct Response
	{
		enum class Kind { Success, HttpError, ConnectionError, DataProcessingError };
		Kind kind = Kind::ConnectionError;
		long status = 0;
		std::string body;
		// What went wrong, in a line for the developer log.
		std::string error;
		bool Ok() const { return kind == Kind::Success; }
	};

	using Completion = std::function<void(const Response&)>;

	// Starts the request; the completion runs on the main thread when it ends, however it ends.
	static void Get(Request request, Completion done);
	// The same, on the calling thread (workers and tools).
	static Response GetNow(const Request& request);
	// Requests still running.
	static int Running();
	// Stops every running request and waits for its thread (completions are posted, not run): at exit,
	// and between tests.
	static void JoinAll();

	// A text as one path segment: everything but letters, digits and "-._~" percent-encoded, so that
	// "/", "?" or "#" cannot change the address.
	static std::string EncodePathSegment(std::string_view text);
};

}  // namespace platform
