// The bonus-code server a studio runs: answers the game's GET /ZEPHO/<code> over TLS from a codes file.
#include "CodeBook.h"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <csignal>
#include <ctime>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

std::string Stamp()
{
	const std::time_t now = std::time(nullptr);
	std::tm utc{};
	gmtime_r(&now, &utc);
	char text[32];
	std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
	return text;
}

// Codes are printed as the server received them, but never with control characters that could forge
// log lines.
std::string Printable(const std::string& text)
{
	std::string out;
	// Cut to 64 bytes. The unsigned type matters: bytes from 0x80 up, as in UTF-8 text, could be
	// negative as plain char and would turn into '?'.
	for (const unsigned char c : text.substr(0, 64))
		out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
	return out;
}

}  // namespace

int main(int argc, char** argv)
{
	CLI::App app{"Bonus-code server of the director game: answers GET /ZEPHO/<code> over HTTPS"};
	std::string codesFile;
	std::string stateFile;
	std::string certFile;
	std::string keyFile;
	std::string host = "0.0.0.0";
	int port = 8443;
	bool logAddresses = false;
	app.add_option("--codes", codesFile, "Codes file (JSON: code -> answer, or {response, uses, expires})")
		->required()->check(CLI::ExistingFile);
	app.add_option("--state", stateFile, "Where the uses of limited codes are counted (default: CODES.uses.json)");
	app.add_option("--cert", certFile, "TLS certificate chain (PEM)")->required()->check(CLI::ExistingFile);
	app.add_option("--key", keyFile, "TLS private key (PEM)")->required()->check(CLI::ExistingFile);
	app.add_option("--host", host, "Address to listen on");
	app.add_option("--port", port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
	app.add_flag("--log-addresses", logAddresses, "Also log the address of each client (off by default)");
	CLI11_PARSE(app, argc, argv);
	// The default is built from --codes, so it can only be filled in after parsing.
	if (stateFile.empty())
		stateFile = codesFile + ".uses.json";

	CodeBook book;
	std::string error;
	if (!book.Load(codesFile, stateFile, error))
	{
		std::cerr << "director-bonus-server: " << error << std::endl;
		return 1;
	}

	httplib::SSLServer server(certFile.c_str(), keyFile.c_str());
	if (!server.is_valid())
	{
		std::cerr << "director-bonus-server: the certificate or the key cannot be used" << std::endl;
		return 1;
	}
	// The server runs handlers on several threads, and a CodeBook has no lock of its own. One
	// mutex guards the book, the other keeps log lines whole.
	std::mutex bookMutex;
	std::mutex logMutex;
	server.Get(R"(/ZEPHO/(.*))", [&](const httplib::Request& request, httplib::Response& response) {
		const std::string code = request.matches[1];
		CodeBook::Answer answer;
		{
			// Held for the lookup, the count and the save together: with one use left, two
			// requests at once cannot both be granted. Released before the log is written.
			std::lock_guard lock(bookMutex);
			answer = book.Redeem(code, CodeBook::Today());
		}
		// The client is not told the outcome: a code that is not granted simply gets an empty
		// body.
		response.set_content(answer.body, "text/plain; charset=utf-8");
		std::lock_guard lock(logMutex);
		std::cout << Stamp() << ' ' << '"' << Printable(code) << "\" " << CodeBook::Name(answer.outcome);
		if (logAddresses)
			std::cout << " from " << request.remote_addr;
		std::cout << std::endl;
	});

	// SIGINT and SIGTERM stop the server cleanly; they are taken by a thread of their own.
	sigset_t stopSignals;
	sigemptyset(&stopSignals);
	sigaddset(&stopSignals, SIGINT);
	sigaddset(&stopSignals, SIGTERM);
	// Blocked before the threads below start, since new threads inherit the mask; otherwise a
	// signal could reach one of them and end the process by its default action.
	pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
	std::thread waiter([&] {
		int signal = 0;
		// Sleeps until a signal arrives. Calling stop() from an ordinary thread avoids the strict
		// limits on what a signal handler may call.
		sigwait(&stopSignals, &signal);
		server.stop();
	});
	// Detached because sigwait does not return without a signal, so a join could hang.
	waiter.detach();

	// Binding apart from listening gives the real port for the message below: with 0 the system
	// picks it. Both branches give a negative number on failure.
	const int bound = port == 0 ? server.bind_to_any_port(host.c_str()) : (server.bind_to_port(host.c_str(), port) ? port : -1);
	if (bound < 0)
	{
		std::cerr << "director-bonus-server: cannot listen on " << host << ':' << port << std::endl;
		return 1;
	}
	std::cout << "Listening on https://" << host << ':' << bound << "/ with " << book.Size() << " codes" << std::endl;
	// Blocks and serves requests until stop() is called.
	server.listen_after_bind();
	std::cout << "Stopped" << std::endl;
	return 0;
}
