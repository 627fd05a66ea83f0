/*
 * Fetches a short text over TCP by connecting, reading until the server closes, and returning what
 * came. ReadAll resolves the host and tries its addresses in turn through Connect until one
 * accepts; the read then happens on that connection alone. The sockets are non-blocking, so
 * WaitFor's poll is where time is spent and where the connect and read timeouts take effect. Name
 * resolution comes before this and is not covered by either timeout.
 */
#include "platform/net/TcpClient.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {
	// Keeps the result between 0 and 3600000: a negative timeout would make poll wait without end,
	// and a huge one would not fit an int. 3.0 gives 3000 and 7200.0 gives 3600000.
	int Milliseconds(double seconds)
	{
		if(seconds <= 0.0)
			return 0;
		return seconds > 3600.0 ? 3600 * 1000 : static_cast<int>(seconds * 1000.0);
	}

	// Waits for the socket to become ready for the events, up to the timeout; false on timeout.
	bool WaitFor(int socket, short events, int timeoutMs)
	{
		pollfd entry{socket, events, 0};
		for(;;)
		{
			const int ready = ::poll(&entry, 1, timeoutMs);
			if(ready < 0 && errno == EINTR)
				continue;
			// A failed poll also counts as not ready. An error or hang-up on the socket counts as
			// ready, so the caller's next socket call is what finds it.
			return ready > 0;
		}
	}

	// The error number is passed in because a failed connect can report it through SO_ERROR and
	// not through errno.
	std::string Describe(const char* what, int error)
	{
		return std::string(what) + ": " + std::strerror(error);
	}

	// Owns the descriptor and closes it on every way out of the scope. Copying is barred because
	// two owners would close the same number twice; -1 is accepted and left alone.
	class Socket
	{
	public:
		explicit Socket(int fd) : _fd(fd) {}
		~Socket()
		{
			if(_fd >= 0)
				::close(_fd);
		}
		Socket(const Socket&) = delete;
		Socket& operator=(const Socket&) = delete;
		int Fd() const { return _fd; }

	private:
		int _fd;
	};

	// One connection attempt to one address, non-blocking so that the timeout holds.
	bool Connect(const Socket& socket, const addrinfo& address, int timeoutMs, std::string& error)
	{
		const int flags = ::fcntl(socket.Fd(), F_GETFL, 0);
		if(flags < 0 || ::fcntl(socket.Fd(), F_SETFL, flags | O_NONBLOCK) < 0)
		{
			error = Describe("fcntl", errno);
			return false;
		}
		if(::connect(socket.Fd(), address.ai_addr, address.ai_addrlen) == 0)
			return true;
		// EINPROGRESS is the normal reply of a non-blocking connect that is still under way; other
		// errors are final for this address.
		if(errno != EINPROGRESS)
		{
			error = Describe("connect", errno);
			return false;
		}
		if(!WaitFor(socket.Fd(), POLLOUT, timeoutMs))
		{
			error = "connect: timed out";
			return false;
		}
		// Writable only means that the attempt has ended. SO_ERROR tells how: 0 for a connection,
		// or for instance ECONNREFUSED when nobody listens there.
		int result = 0;
		socklen_t length = sizeof result;
		if(::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &result, &length) < 0)
			result = errno;
		if(result != 0)
		{
			error = Describe("connect", result);
			return false;
		}
		return true;
	}
}

TcpClient::Answer TcpClient::ReadAll(const Request& request)
{
	Answer answer;
	if(request.host.empty() || request.port <= 0 || request.port > 65535)
	{
		answer.error = "no server to ask";
		return answer;
	}

	addrinfo hints{};
	// Asks for both IPv4 and IPv6 addresses; fixing the socket type keeps each address from being
	// listed once per type.
	hints.ai_family = AF_UNSPEC;
	hints.ai_socktype = SOCK_STREAM;
	addrinfo* addresses = nullptr;
	const std::string port = std::to_string(request.port);
	const int resolved = ::getaddrinfo(request.host.c_str(), port.c_str(), &hints, &addresses);
	if(resolved != 0)
	{
		answer.error = std::string("resolve ") + request.host + ": " + ::gai_strerror(resolved);
		return answer;
	}

	const int connectMs = Milliseconds(request.connectTimeout);
	const int readMs = Milliseconds(request.readTimeout);
	// Holds the latest failure, so when no address connects the caller sees the reason of the last
	// one tried.
	std::string error = "no address";
	for(const addrinfo* address = addresses; address; address = address->ai_next)
	{
		Socket socket(::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol));
		if(socket.Fd() < 0)
		{
			error = Describe("socket", errno);
			continue;
		}
		if(!Connect(socket, *address, connectMs, error))
			continue;

		// Moved into the answer only after a clean close, so a timeout or read error returns no
		// partial text.
		std::string text;
		char buffer[512];
		for(;;)
		{
			// The timeout starts anew for each block, so it limits silence and not the whole read;
			// maxBytes is what ends a stream that keeps coming.
			if(!WaitFor(socket.Fd(), POLLIN, readMs))
			{
				error = "read: timed out";
				break;
			}
			const ssize_t got = ::recv(socket.Fd(), buffer, sizeof buffer, 0);
			// The socket is still non-blocking, so recv can find nothing even after poll said
			// ready; the loop then waits again.
			if(got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
				continue;
			if(got < 0)
			{
				error = Describe("read", errno);
				break;
			}
			if(got == 0)
			{
				// The server closed the connection: the answer is whole.
				::freeaddrinfo(addresses);
				answer.ok = true;
				answer.text = std::move(text);
				return answer;
			}
			text.append(buffer, static_cast<std::size_t>(got));
			if(text.size() >= request.maxBytes)
			{
				error = "read: answer too long";
				break;
			}
		}
		// A connection that answered and failed is not retried on another address.
		break;
	}
	::freeaddrinfo(addresses);
	answer.error = error;
	return answer;
}

}  // namespace platform
