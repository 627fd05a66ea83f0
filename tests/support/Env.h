#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace test {

// Sets environment variables for the life of a test and puts the old values back.
class ScopedEnv {
public:
	~ScopedEnv()
	{
		for(const auto& [name, value] : _saved)
		{
			if(value)
				setenv(name.c_str(), value->c_str(), 1);
			else
				unsetenv(name.c_str());
		}
	}
	void Set(const std::string& name, const std::optional<std::string>& value)
	{
		if(!_saved.count(name))
		{
			const char* old = std::getenv(name.c_str());
			_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
		}
		if(value)
			setenv(name.c_str(), value->c_str(), 1);
		else
			unsetenv(name.c_str());
	}

private:
	std::map<std::string, std::optional<std::string>> _saved;
};

// The process locale as the device language: LANG set, the variables that outrank it cleared.
class ScopedLocale {
public:
	explicit ScopedLocale(const std::string& lang) { Set(lang); }
	void Set(const std::string& lang)
	{
		_env.Set("LANGUAGE", std::nullopt);
		_env.Set("LC_ALL", std::nullopt);
		_env.Set("LC_MESSAGES", std::nullopt);
		_env.Set("LANG", lang);
	}

private:
	ScopedEnv _env;
};

}  // namespace test
