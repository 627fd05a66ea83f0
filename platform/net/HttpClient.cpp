/*
 * Runs HTTP requests through curl, with a worker thread for each asynchronous one. Get starts a
 * thread that calls GetNow, posts the completion to the main thread and marks itself finished;
 * later Get calls join the threads so marked. GetNow does the whole transfer on its calling
 * thread, while Collect gathers the body into a Sink and Progress watches the shared cancelling
 * flag. JoinAll raises that flag, waits for the workers it took from the list and lowers it again.
 */
#include "platform/net/HttpClient.h"

#include "platform/time/MainThread.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace {

// Several workers can reach GetNow at the same moment, and curl's global set-up has to be done
// before the first handle is made.
std::once_flag curlInit;

struct Worker
{
	std::thread thread;
	// Shared with the thread's lambda, which sets it as its last step, so a join after reading
	// true hardly waits.
	std::shared_ptr<std::atomic<bool>> finished;
};

std::mutex workersMutex;
std::list<Worker> workers;
std::atomic<int> running{0};
// Set while JoinAll waits: requests in flight give up at once instead of running to their deadline.
std::atomic<bool> cancelling{false};

// A result other than 0 makes curl abort the transfer, which GetNow then reports as a
// ConnectionError.
int Progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
	return cancelling.load() ? 1 : 0;
}

struct Sink
{
	std::string body;
	std::size_t maxBytes = 0;
	bool tooLong = false;
};

// Curl calls this for each block of the body. A body of exactly maxBytes still fits: with a limit
// of 65536 and 65000 bytes held, a block of 536 is kept and one of 537 stops the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user)
{
	auto* sink = static_cast<Sink*>(user);
	const std::size_t bytes = size * count;
	if (sink->body.size() + bytes > sink->maxBytes)
	{
		sink->tooLong = true;
		return 0;  // makes curl stop with a write error
	}
	sink->body.append(data, bytes);
	return bytes;
}

// Zero or negative seconds become 1 ms, because curl reads a timeout of 0 as "use no limit" or
// "use the default"; 2.5 becomes 2500.
long Milliseconds(double seconds)
{
	return seconds > 0.0 ? static_cast<long>(seconds * 1000.0) : 1L;
}

}  // namespace

HttpClient::Response HttpClient::GetNow(const Request& request)
{
	std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
	Response response;
	CURL* curl = curl_easy_init();
	if (!curl)
	{
		response.error = "cannot start a request";
		return response;
	}
	Sink sink;
	sink.maxBytes = request.maxBytes;
	// Curl writes into this buffer during the transfer, so it has to outlive the handle. It stays
	// empty when curl has no detail to give.
	char errorText[CURL_ERROR_SIZE] = {};
	curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
	if (request.post)
	{
		curl_easy_setopt(curl, CURLOPT_POST, 1L);
		// Curl keeps only the pointer, so the request must stay unchanged until the transfer ends.
		// The size is given apart, so a body with zero bytes inside goes out whole.
		curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
		curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
	}
	else
		curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
	curl_slist* headers = nullptr;
	for (const auto& header : request.headers)
		headers = curl_slist_append(headers, header.c_str());
	if (headers)
		curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
	curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, request.allowPlainHttp ? "https,http" : "https");
	curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
	// A redirect is handed back as it came: a 302 is below the 400 tested further down, so it
	// counts as Success with status 302.
	curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
	curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
	curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
	if (!request.caFile.empty())
		curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
	curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
	curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
	// Keeps curl from using signals for its timeouts, which do not mix with several threads.
	curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
	curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
	curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
	// Curl calls Progress only with this switched off; otherwise JoinAll would wait for each
	// request's own deadline.
	curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
	curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);

	const CURLcode code = curl_easy_perform(curl);
	curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
	curl_easy_cleanup(curl);
	// The handle refers to this list, so it is freed only after the handle is gone.
	curl_slist_free_all(headers);

	// Tested before the curl code, since Collect's refusal also shows up as CURLE_WRITE_ERROR,
	// with a less useful text.
	if (sink.tooLong)
	{
		response.kind = Response::Kind::DataProcessingError;
		response.error = "the answer is longer than " + std::to_string(request.maxBytes) + " bytes";
	}
	else if (code != CURLE_OK)
	{
		response.kind = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING
			? Response::Kind::DataProcessingError : Response::Kind::ConnectionError;
		response.error = errorText[0] ? errorText : curl_easy_strerror(code);
	}
	else if (response.status >= 400)
	{
		// The body is left out here; the caller gets the status and the error line.
		response.kind = Response::Kind::HttpError;
		response.error = "HTTP " + std::to_string(response.status);
	}
	else
	{
		response.kind = Response::Kind::Success;
		response.body = std::move(sink.body);
	}
	return response;
}

void HttpClient::Get(Request request, Completion done)
{
	std::lock_guard lock(workersMutex);
	// Threads that have ended are joined here, so the list stays as long as the requests in flight.
	for (auto it = workers.begin(); it != workers.end();)
	{
		if (it->finished->load())
		{
			it->thread.join();
			it = workers.erase(it);
		}
		else
			++it;
	}
	++running;
	auto finished = std::make_shared<std::atomic<bool>>(false);
	std::thread thread([request = std::move(request), done = std::move(done), finished]() mutable {
		Response response = GetNow(request);
		// Posted before the count drops, so once Running() no longer counts a request its
		// completion is already queued.
		MainThread::Post([done = std::move(done), response = std::move(response)] {
			if (done)
				done(response);
		});
		--running;
		finished->store(true);
	});
	workers.push_back(Worker{std::move(thread), std::move(finished)});
}

int HttpClient::Running()
{
	return running.load();
}

void HttpClient::JoinAll()
{
	// The list is emptied under the lock but joined outside it, so a Get on another thread is not
	// blocked meanwhile.
	std::list<Worker> joining;
	{
		std::lock_guard lock(workersMutex);
		joining.swap(workers);
	}
	cancelling = true;
	for (auto& worker : joining)
		if (worker.thread.joinable())
			worker.thread.join();
	cancelling = false;
}

std::string HttpClient::EncodePathSegment(std::string_view text)
{
	static const char* hex = "0123456789ABCDEF";
	std::string out;
	out.reserve(text.size());
	// Unsigned, so that bytes from 0x80 up give a shift result of 0 to 15 and not a negative
	// index. "/" is 0x2F and becomes "%2F"; a two-byte UTF-8 letter such as C3 A9 becomes
	// "%C3%A9".
	for (const unsigned char c : text)
	{
		const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
			|| c == '-' || c == '.' || c == '_' || c == '~';
		if (unreserved)
			out += static_cast<char>(c);
		else
		{
			out += '%';
			out += hex[c >> 4];
			out += hex[c & 0x0F];
		}
	}
	return out;
}

}  // namespace platform
