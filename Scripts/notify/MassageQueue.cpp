/*
 * Shows messages one by one in a loop driven by a timer: showing one starts the timer, and its end
 * hides the panel and passes it to the oldest waiting entry. The flag isShow decides whether a new
 * message is shown or queued.
 */
#include "notify/MassageQueue.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"

void MassageItem::ShowMassage(const std::string& t1, const std::string& t2, const platform::Sprite& sprite)
{
	isShow = true;
	if(img)
		img->sprite = sprite;
	if(text1)
		text1->text = t1;
	if(text2)
		text2->text = t2;
	if(massageObj)
		massageObj->SetActive(true);
}

void MassageItem::HideMassage()
{
	isShow = false;
	if(massageObj)
		massageObj->SetActive(false);
}

void MassageQueue::Massage(const std::string& text1, const std::string& text2, const platform::Sprite& sprite)
{
	if(!massage.isShow)
	{
		massage.ShowMassage(text1, text2, sprite);
		StartMassageTimer();
		return;
	}
	_massageQueue.emplace_back(text1, text2, sprite);
}

void MassageQueue::MassagesTimer()
{
	// Hiding clears isShow, so with nothing waiting the next post is shown at once.
	massage.HideMassage();
	CheckMassages();
}

void MassageQueue::CheckMassages()
{
	if(_massageQueue.empty())
		return;
	// Copied, because the erase below would invalidate a reference to the front entry.
	const MassageQueueItem next = _massageQueue.front();
	_massageQueue.erase(_massageQueue.begin());
	massage.ShowMassage(next.text1, next.text2, next.sprite);
	StartMassageTimer();
}

void MassageQueue::StartMassageTimer()
{
	Invoke(MassageSeconds, [this] { MassagesTimer(); });
}
