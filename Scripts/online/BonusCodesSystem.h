#pragma once

#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

class MassageQueue;

namespace platform {
class AudioSource;
class GameObject;
class InputField;
class Text;
}  // namespace platform

// The bonus-code panel: the typed code goes to the bonus server, and the bonuses of its answer are
// granted at once (ads off, packs, coins, tech points, a card back).
class BonusCodesSystem : public platform::Component
{
public:
	// --- Scene references ---
	platform::InputField* _code = nullptr;
	platform::Text* _result = nullptr;
	// The notification panel's queue, and the turn controller's AddCoins, bound by the scene builder.
	MassageQueue* massages = nullptr;
	std::function<void(int amount)> addCoins;
	platform::AudioSource* _audioSource = nullptr;
	std::string _errorSound;
	std::string _moneySound;
	std::string _resSound;
	// The panel itself; shown and hidden by its buttons.
	platform::GameObject* _bonusCodesPanel = nullptr;

	// --- The panel ---
	// Bound to the panel's button: sends the typed code.
	void TryToGetBonus();
	// Sends one request; its answer is handled in a later frame.
	void GetRequest(const std::string& uri);
	// Grants the bonuses of one answer of the server.
	void ParseBonus(const std::string& bonusLine);

	// --- Where the server is ---
	// The settings' base address ("bonusServer/baseAddress"), unless the command line named another.
	static std::string BaseAddress();
	static void OverrideServer(const std::string& baseAddress, const std::string& caFile);
	static void ResetForTests();

	void OnDestroy() override;

private:
	void HandleResponse(const std::string& uri, const platform::HttpClient::Response& response);
	void ShowResult(const std::string& text, bool good);
	void Play(const std::string& clip);
	void GivePack(int kind);

	static std::string _baseOverride;
	static std::string _caFile;
	// Answers that arrive after the panel's scene has gone are dropped.
	std::shared_ptr<BonusCodesSystem*> _self = std::make_shared<BonusCodesSystem*>(this);
};
