/*
 * Gives the game typed access to saved values by key, on top of one PrefsBackend. Reads and writes
 * go through Store(), which picks the calling thread's own store if a ThreadStore is alive there,
 * else the shared one. Open puts a SQLite store behind it, or a memory store when the file cannot
 * be used. Changes wait in the store until Commit, which does nothing while commits are held, and
 * Rollback drops them; Close settles what is left and must precede any change of store, as Open
 * and UseMemory see to.
 */
#include "platform/prefs/Prefs.h"

#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsBackend.h"
#include "platform/prefs/PrefsBackend.h"
#include "platform/prefs/SqlitePrefsBackend.h"

#include <algorithm>
#include <charconv>

namespace platform {

std::unique_ptr<PrefsBackend> Prefs::_store;
// Describes the file that Open could not use. Close clears it, so it does not outlive the store it
// belongs to.
Prefs::Health Prefs::_memoryHealth;
bool Prefs::_held = false;
// One pointer per thread: a ThreadStore redirects only the thread that created it.
thread_local PrefsBackend* Prefs::_threadStore = nullptr;

namespace {

const char* TypeName(Prefs::Type type)
{
	switch(type)
	{
		case Prefs::Type::Int:
			return "an int";
		case Prefs::Type::Float:
			return "a float";
		case Prefs::Type::String:
			return "a string";
	}
	return "?";
}

// The stored value when it has the asked type; null when absent, null and a log line when it has another.
template <class T>
const T* Typed(const PrefsValue* value, const std::string& key, Prefs::Type asked)
{
	// An absent key is ordinary and leaves no log line. Nothing is converted either: a key holding
	// the string "5" and read with GetInt(key, 3) gives 3, and the stored string stays.
	if(!value)
		return nullptr;
	if(const T* typed = std::get_if<T>(value))
		return typed;
	Log::Line("Prefs: \"" + key + "\" is " + TypeName(TypeOf(*value)) + ", read as " + TypeName(asked)
		+ "; the default is used");
	return nullptr;
}

void Write(PrefsBackend& store, const std::string& key, PrefsValue value)
{
	// Taken before the value is moved into the store. A change of type is logged but still goes
	// through, so the new value and type win.
	const Prefs::Type type = TypeOf(value);
	const std::optional<Prefs::Type> before = store.Set(key, std::move(value));
	if(before && *before != type)
		Log::Line("Prefs: \"" + key + "\" was " + TypeName(*before) + ", now written as " + TypeName(type));
}

std::string ValueText(const PrefsValue& value)
{
	if(const int* number = std::get_if<int>(&value))
		return std::to_string(*number);
	if(const float* number = std::get_if<float>(&value))
	{
		// The shortest text that reads back as the same float.
		char text[32];
		// to_chars writes no closing zero, so the string is built up to the returned end. 0.1f
		// gives "0.1", not the longer digits of its double value.
		const auto end = std::to_chars(text, text + sizeof(text), *number).ptr;
		return std::string(text, end);
	}
	return std::get<std::string>(value);
}

}  // namespace

Prefs::OpenResult Prefs::Open(const std::filesystem::path& file)
{
	// Settles the old store first and clears the health, which the SQLite open below may then fill
	// in.
	Close();
	OpenResult result;
	if(auto store = SqlitePrefsBackend::Open(file, result, _memoryHealth))
		_store = std::move(store);
	else
	{
		// From here SaveHealth answers with the reason the file failed instead of asking the
		// memory store, which knows nothing of it.
		_memoryHealth.memoryOnly = true;
		// A save the game may read but not write is played from its values: the progress shows, and
		// nothing of this run reaches the file.
		std::optional<std::unordered_map<std::string, PrefsValue>> saved;
		// Stays empty when no read is tried, so the second log line below appears only after a
		// read that failed with a reason.
		std::string reason;
		if(_memoryHealth.problem == Problem::ReadOnlyDisk || _memoryHealth.problem == Problem::NoPermission)
			saved = SqlitePrefsBackend::ReadSaved(file, reason);
		if(saved)
		{
			Log::Line("Prefs: the saved progress in " + file.string() + " is played read-only");
			_store = std::make_unique<MemoryPrefsBackend>(*saved);
		}
		else
		{
			if(!reason.empty())
				Log::Line("Prefs: the save file " + file.string() + " cannot be read either: " + reason);
			_store = std::make_unique<MemoryPrefsBackend>();
		}
	}
	return result;
}

void Prefs::UseMemory()
{
	// Clears memoryOnly as well, so a memory store chosen on purpose is not reported as a failed
	// save.
	Close();
	_store = std::make_unique<MemoryPrefsBackend>();
}

// Works on the shared store directly, so a ThreadStore in use is left alone. Without a store there
// is nothing to lose and the result is true.
bool Prefs::Close()
{
	_memoryHealth = {};
	if(!_store)
		return true;
	// What a hold kept back is half an operation: the file keeps the state before it.
	if(_held)
		_store->Rollback();
	_held = false;
	const bool written = _store->Commit();
	if(!written)
		Log::Line("Prefs: the last changes could not be saved before closing " + _store->FilePath().string());
	// The store is released even after a failed commit, so the returned false is the caller's sign
	// that the last changes did not reach the file.
	_store.reset();
	return written;
}

std::filesystem::path Prefs::FilePath()
{
	return Store().FilePath();
}

int Prefs::GetInt(const std::string& key, int defaultValue)
{
	const int* value = Typed<int>(Store().Find(key), key, Type::Int);
	return value ? *value : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue)
{
	const float* value = Typed<float>(Store().Find(key), key, Type::Float);
	return value ? *value : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue)
{
	const std::string* value = Typed<std::string>(Store().Find(key), key, Type::String);
	return value ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value)
{
	Write(Store(), key, value);
}

void Prefs::SetFloat(const std::string& key, float value)
{
	Write(Store(), key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value)
{
	Write(Store(), key, value);
}

std::uint64_t Prefs::Epoch()
{
	return Store().Epoch();
}

// Looks at presence only: it is true for a key of another type, for which a typed getter would
// still return its default.
bool Prefs::HasKey(const std::string& key)
{
	return Store().Find(key) != nullptr;
}

std::optional<Prefs::Type> Prefs::KeyType(const std::string& key)
{
	const PrefsValue* value = Store().Find(key);
	if(!value)
		return std::nullopt;
	return TypeOf(*value);
}

void Prefs::DeleteKey(const std::string& key)
{
	Store().Delete(key);
}

void Prefs::DeleteAll()
{
	Store().DeleteAll();
}

void Prefs::Commit()
{
	// The changes stay pending, and the first Commit after the hold ends writes them together with
	// whatever followed.
	if(_held)
		return;
	// A failed write keeps the frame pending; the store logs it and the next commit retries.
	Store().Commit();
}

void Prefs::Rollback()
{
	Store().Rollback();
}

// A plain flag, not a counter: after two calls with true, a single false ends the hold. Ending it
// writes nothing by itself.
void Prefs::HoldCommits(bool hold)
{
	_held = hold;
}

bool Prefs::HasPending()
{
	return Store().HasPending();
}

Prefs::CommitStats Prefs::Stats()
{
	return Store().Stats();
}

Prefs::Health Prefs::SaveHealth()
{
	if(_memoryHealth.memoryOnly)
		return _memoryHealth;
	return Store().SaveHealth();
}

std::vector<std::pair<std::string, std::string>> Prefs::Dump()
{
	std::vector<std::pair<std::string, std::string>> lines;
	lines.reserve(Store().Table().size());
	for(const auto& [key, value] : Store().Table())
		lines.emplace_back(key, ValueText(value));
	// The table has no order of its own; sorting by key lets two dumps be compared line by line.
	std::sort(lines.begin(), lines.end());
	return lines;
}

// Both initialisers run before the body switches the pointer, so the copy comes from the store
// this thread used until now, which may itself belong to an outer ThreadStore.
Prefs::ThreadStore::ThreadStore()
	: _store(std::make_unique<MemoryPrefsBackend>(Store().Table())), _previous(_threadStore)
{
	_threadStore = _store.get();
}

Prefs::ThreadStore::~ThreadStore()
{
	// Restores the outer store, so nested ones must end in reverse order, and on the thread that
	// made them.
	_threadStore = _previous;
}

PrefsBackend& Prefs::Store()
{
	if(_threadStore)
		return *_threadStore;
	// Before any Open or UseMemory the game still gets a working (memory) store.
	if(!_store)
		_store = std::make_unique<MemoryPrefsBackend>();
	return *_store;
}

}  // namespace platform
