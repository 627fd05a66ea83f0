"""The cards the turn names by id: the first card, the new-director dialogs, the intro and king
cards, the limit deaths, the ad-saver offers, the item and minigame outcome cards."""
from cardlib import card, r

KING = "portraits/King"

# --- The very first card of a new game, and the dialogs that greet every new director ---

card(259, "Assistant", {
    "en": ("Good morning, Director. I'm your assistant. The last director left in a hurry, so the desk is yours. Coffee first?",
           "Black, no sugar", "Straight to work"),
    "ru": ("Доброе утро, директор. Я ваш ассистент. Прошлый директор уходил в спешке, так что стол теперь ваш. Сначала кофе?",
           "Чёрный, без сахара", "Сразу к делу"),
}, r(s=0.05, m=-0.05), r(i=0.05, s=-0.05), drawn=False, file="Dialogs")

card(1, "Assistant", {
    "en": ("Welcome, Director. Your predecessor's things are in a box by the door. Should I send them to the family?",
           "Send them", "Keep the box"),
    "ru": ("Добро пожаловать, директор. Вещи предшественника в коробке у двери. Отправить их семье?",
           "Отправьте", "Оставьте коробку"),
}, r(c=-0.05, i=0.05), r(c=0.05, s=-0.05), drawn=False, file="Dialogs")

card(2, "Assistant", {
    "en": ("New director, new keycard. The old one still opens a few doors nobody can find. Shall I shred it?",
           "Shred it", "Give it to me"),
    "ru": ("Новый директор, новый пропуск. Старый всё ещё открывает пару дверей, которых никто не может найти. Уничтожить его?",
           "Уничтожьте", "Отдайте мне"),
}, r(c=0.05, s=0.05), r(s=-0.05, i=0.05), drawn=False, file="Dialogs")

card(3, "Assistant", {
    "en": ("Good morning, Director. I'm still your assistant; the directors change, I stay. The staff are waiting for a word from you.",
           "Say something brave", "Say nothing"),
    "ru": ("Доброе утро, директор. Я по-прежнему ваш ассистент: директора меняются, я остаюсь. Персонал ждёт от вас хоть слова.",
           "Сказать что-то смелое", "Промолчать"),
}, r(i=0.05, c=-0.05), r(c=0.05, i=-0.05), drawn=False, file="Dialogs")

card(4, "Assistant", {
    "en": ("The council sent your appointment by courier. It says \"temporary\". They all say that. Frame it for your wall?",
           "Frame it", "File it away"),
    "ru": ("Совет прислал ваше назначение с курьером. Там написано «временно». У всех так написано. Повесить в рамке на стену?",
           "Повесить в рамку", "Убрать в архив"),
}, r(i=0.05, m=-0.05), r(m=0.05, i=-0.05), drawn=False, file="Dialogs")

# --- Intro cards of the second, third and fourth director, and the keeper of the book ---

card(1084, "", {
    "en": ("Not so fast. Your file is not finished, and I do not like unfinished files. One more chance, Director. Do not waste it.",
           "Get back to work", "Who are you?"),
    "ru": ("Не так быстро. Ваше дело ещё не закрыто, а я не люблю незакрытые дела. Ещё один шанс, директор. Не растратьте его.",
           "Вернуться к работе", "Кто вы?"),
}, r(s=0.05), r(next=(1085, 0)), drawn=False, file="King", sprite=KING)

card(1085, "", {
    "en": ("I keep the book. Every director gets a page in it. Some pages are long. Yours was about to be very short.",
           "Thank you", "What do you want?"),
    "ru": ("Я веду книгу. У каждого директора в ней своя страница. Одни страницы длинные. Ваша чуть не вышла совсем короткой.",
           "Спасибо", "Чего вы хотите?"),
}, r(i=0.05), r(c=0.05, i=-0.05), drawn=False, file="King", sprite=KING)

card(1086, "", {
    "en": ("A new director. The last one is in the book now, page closed. You get their desk, their staff and their mistakes.",
           "Show me the book", "Let me work"),
    "ru": ("Новый директор. Прежний теперь в книге, страница закрыта. Вам достаются его стол, его люди и его ошибки.",
           "Покажите книгу", "Дайте работать"),
}, r(next=(281, 0)), r(i=0.05), drawn=False, file="King", sprite=KING)

card(281, "", {
    "en": ("Page one: your predecessor. Days lived, decisions made, and how it ended. Read it, then do it differently.",
           "Close the book", "Read the ending"),
    "ru": ("Страница первая: ваш предшественник. Сколько прожил, что решал и чем всё кончилось. Прочтите и сделайте иначе.",
           "Закрыть книгу", "Прочесть конец"),
}, r(c=0.05), r(next=(282, 0)), drawn=False, file="King", sprite=KING)

card(282, "", {
    "en": ("They all think the four gauges are the job. They are not. The job is to keep all four in the middle while everything pulls.",
           "Understood", "Easier said"),
    "ru": ("Все думают, что четыре шкалы и есть работа. Нет. Работа в том, чтобы держать все четыре посередине, пока всё тянет в стороны.",
           "Понятно", "Легко сказать"),
}, r(s=0.05, c=-0.05), r(i=-0.05, m=0.05), drawn=False, file="King", sprite=KING)

card(265, "", {
    "en": ("Third director. The staff have started a betting pool on how long you last. The odds are not flattering.",
           "Bet on myself", "Ask who you are"),
    "ru": ("Третий директор. Персонал уже делает ставки, сколько вы продержитесь. Коэффициенты не в вашу пользу.",
           "Поставить на себя", "Спросить, кто вы"),
}, r(m=-0.05, i=0.05), r(next=(283, 0)), drawn=False, file="King", sprite=KING)

card(283, "", {
    "en": ("I keep many books. A site like yours fills one every few years. Would you like to know who reads them?",
           "Tell me", "I'd rather not"),
    "ru": ("У меня много книг. Такая зона, как ваша, заполняет одну за несколько лет. Хотите знать, кто их читает?",
           "Расскажите", "Лучше не надо"),
}, r(next=(284, 0)), r(c=0.05), drawn=False, file="King", sprite=KING)

card(284, "", {
    "en": ("The council reads them, every page. They are looking for a director who lasts. So far they have found none.",
           "They will now", "Poor council"),
    "ru": ("Их читает Совет, каждую страницу. Они ищут директора, который продержится. Пока не нашли ни одного.",
           "Теперь найдут", "Бедный Совет"),
}, r(i=0.1, c=-0.05), r(i=-0.05, s=0.05), drawn=False, file="King", sprite=KING)

card(1087, "", {
    "en": ("You have been here long enough to notice: the site remembers. What one director leaves half done, the next one finds.",
           "Then I'll finish it", "Then I'll leave traps"),
    "ru": ("Вы здесь достаточно долго, чтобы заметить: зона помнит. Что один директор бросил на полпути, находит следующий.",
           "Значит, доделаю", "Значит, оставлю ловушки"),
}, r(s=0.05, cmd=[("AddCoins", 25)]), r(c=0.05, cmd=[("AddCoins", 25)]),
    drawn=False, file="King", sprite=KING, UniqForGame=True, complexLifeScale=150)

card(1136, "Gen_Security", {
    "en": ("Before you settle in, Director: we swept the office and found listening devices. The last director never noticed. Want a scanner?",
           "Sweep every day", "Feed them lies"),
    "ru": ("Пока вы не обжились, директор: мы проверили кабинет и нашли прослушку. Прошлый директор так и не заметил. Выдать вам сканер?",
           "Проверять каждый день", "Кормить их враньём"),
}, r(s=0.05, m=-0.05, cmd=[("EnableDevices", 0)]), r(c=-0.05, i=0.05, cmd=[("EnableDevices", 0)]),
    drawn=False, file="Dialogs")

# --- Limit cards: a parameter at its end. Both answers are the end; each card has its own death ---

LIMITS = [
    (440, "Gen_Security", 1, {
        "en": ("Every door on the site is open. Something is coming up the main stairs, and it is saying your name.",
               "Run", "Hold the stairs"),
        "ru": ("На зоне открыты все двери. По главной лестнице что-то поднимается и повторяет ваше имя.",
               "Бежать", "Держать лестницу"),
    }),
    (441, "Mails", 2, {
        "en": ("Your photograph is on every front page this morning, next to the word \"Orvan\". The council is sending a car.",
               "Get in the car", "Call a lawyer"),
        "ru": ("Ваша фотография сегодня на всех первых полосах, рядом со словом «Орван». Совет выслал за вами машину.",
               "Сесть в машину", "Звонить адвокату"),
    }),
    (442, "Assistant", 3, {
        "en": ("Director, the lights just went out. Payroll bounced, the generators are repossessed, and the guards have gone home.",
               "Light a candle", "Count what's left"),
        "ru": ("Директор, только что погас свет. Зарплата не прошла, генераторы изъяли за долги, охрана разошлась по домам.",
               "Зажечь свечу", "Пересчитать остатки"),
    }),
    (443, "O5", 4, {
        "en": ("The council no longer recognises your authority. Your keycard was revoked at six this morning. Please wait in the hall.",
               "Wait in the hall", "Demand a hearing"),
        "ru": ("Совет больше не признаёт ваших полномочий. Пропуск аннулирован сегодня в шесть утра. Подождите, пожалуйста, в коридоре.",
               "Ждать в коридоре", "Требовать слушаний"),
    }),
    (444, "Gen_Scientist", 5, {
        "en": ("The site is so safe that nothing moves. No tests, no research, no results. The council has decided a padlock can do your job.",
               "Protest", "Hand over the keys"),
        "ru": ("Зона так безопасна, что в ней ничего не движется. Ни опытов, ни исследований, ни результатов. Совет решил, что замок справится и без вас.",
               "Возразить", "Сдать ключи"),
    }),
    (445, "Table", 6, {
        "en": ("The phone on your desk has not rung for a month. Payroll has no record of you. The council has no record of the site.",
               "Pick up the phone", "Sit in the silence"),
        "ru": ("Телефон на столе молчит уже месяц. В бухгалтерии о вас нет записей. В Совете нет записей о зоне.",
               "Снять трубку", "Сидеть в тишине"),
    }),
    (446, "FBI", 7, {
        "en": ("That is a lot of money for a site that does not exist, Director. The auditors would like a word. So would we.",
               "Open the books", "Refuse to talk"),
        "ru": ("Многовато денег для зоны, которой не существует, директор. С вами хотят побеседовать аудиторы. И мы тоже.",
               "Открыть бухгалтерию", "Отказаться говорить"),
    }),
    (447, "O5", 8, {
        "en": ("You have become too important, Director. The council sends its regards, and this cup of coffee. It is still warm.",
               "Drink it", "Push it away"),
        "ru": ("Вы стали слишком важны, директор. Совет передаёт вам привет и эту чашку кофе. Она ещё тёплая.",
               "Выпить", "Отодвинуть чашку"),
    }),
    (1034, "Assistant", 9, {
        "en": ("Breach, debt, headlines and silence from the council, all in one morning. There is nothing left to direct.",
               "Turn off the lights", "Write a report"),
        "ru": ("Прорыв, долги, заголовки и молчание Совета, всё за одно утро. Руководить больше нечем.",
               "Выключить свет", "Написать отчёт"),
    }),
    (1035, "Table", 10, {
        "en": ("Safe, rich, powerful, invisible. The site no longer needs a director. A note on the desk says it needs something bigger.",
               "Read the note", "Burn the note"),
        "ru": ("Безопасно, богато, влиятельно, незаметно. Зоне больше не нужен директор. Записка на столе говорит, что ей нужно нечто большее.",
               "Прочесть записку", "Сжечь записку"),
    }),
]
for cid, who, death, texts in LIMITS:
    card(cid, who, texts, r(deathID=death), r(deathID=death), drawn=False, file="Limits")

# --- Ad-saver offers: one answer asks for the sponsor's film (the saver), the other faces the limit ---

SAVERS = [
    (1038, "Assistant", {
        "en": ("Director, this is bad. A sponsor says they can fix it if we watch their promotional film first. It's short.",
               "Watch the film", "Face it"),
        "ru": ("Директор, всё плохо. Спонсор говорит, что может помочь, если мы сначала посмотрим их рекламный ролик. Он короткий.",
               "Смотреть ролик", "Принять удар"),
    }),
    (1039, "Table", {
        "en": ("A sealed envelope on the desk: \"We can make this go away. Watch our film.\" There is a reel inside.",
               "Play the reel", "Throw it out"),
        "ru": ("На столе запечатанный конверт: «Мы можем всё уладить. Посмотрите наш фильм». Внутри катушка плёнки.",
               "Включить плёнку", "Выбросить"),
    }),
    (1040, "MisterX", {
        "en": ("Trouble, Director? I know people. They only ask for a minute of your attention. Just a minute.",
               "Give a minute", "Not to you"),
        "ru": ("Проблемы, директор? Я знаю нужных людей. Они просят всего минуту вашего внимания. Одну минуту.",
               "Дать минуту", "Только не вам"),
    }),
    (1041, "Mails", {
        "en": ("A letter from a well-wisher: \"Watch the attached film and your troubles will ease.\" A disc is taped to the page.",
               "Watch the disc", "Shred the letter"),
        "ru": ("Письмо от доброжелателя: «Посмотрите приложенный фильм, и беды отступят». К листу приклеен диск.",
               "Смотреть диск", "Уничтожить письмо"),
    }),
    (1042, "Gen_Scientist", {
        "en": ("There may be a way out. An outside firm will steady the site if we sit through their presentation. I hate presentations.",
               "Sit through it", "Manage alone"),
        "ru": ("Выход, возможно, есть. Сторонняя фирма стабилизирует зону, если мы высидим их презентацию. Ненавижу презентации.",
               "Высидеть", "Справимся сами"),
    }),
]
for cid, who, texts in SAVERS:
    card(cid, who, texts, r(cmd=[("ShowToSave", 0)]), r(), drawn=False, file="Savers")

# --- Cards that items put on the table ---

ITEM_CARDS = [
    (1025, "OrvanScientist", {
        "en": ("Orvan-427 glows, but faintly. Things ease a little. Only a little.",
               "Take what it gives", "Put it away"),
        "ru": ("Орван-427 светится, но слабо. Становится чуть легче. Совсем чуть-чуть.",
               "Взять, что даёт", "Убрать его"),
    }, r(), r()),
    (1028, "OrvanScientist", {
        "en": ("Orvan-427 flares up in your hand. The headaches, the doubts, the deadlines: all of it settles at once.",
               "Breathe out", "Write it down"),
        "ru": ("Орван-427 вспыхивает у вас в руке. Мигрень, сомнения, сроки: всё разом улеглось.",
               "Выдохнуть", "Записать ощущения"),
    }, r(), r(progress=0)),
    (1029, "Cleaner", {
        "en": ("The GOR hums, and the disaster on your desk unwinds like a film run backwards. I'll mop up what's left.",
               "Thank the GOR", "Thank the cleaner"),
        "ru": ("ГОР гудит, и катастрофа на вашем столе раскручивается назад, как плёнка. Остатки я домою.",
               "Поблагодарить ГОР", "Поблагодарить уборщика"),
    }, r(), r()),
    (1030, "Gen_Scientist", {
        "en": ("The GOR discharged into the room. Everything drifted back toward normal, and the device went cold.",
               "Log the discharge", "Recharge it"),
        "ru": ("ГОР разрядился в комнату. Всё сползло обратно к норме, а прибор остыл.",
               "Записать разряд", "Поставить на зарядку"),
    }, r(), r()),
    (1031, "Gen_Scientist", {
        "en": ("The GOR is cold to the touch. It needs more time before it will answer anything.",
               "Wait", "Shake it"),
        "ru": ("ГОР холодный на ощупь. Ему нужно ещё время, прежде чем он на что-то ответит.",
               "Подождать", "Потрясти"),
    }, r(), r()),
    (1032, "OrvanScientist", {
        "en": ("Orvan-204 is asleep. It only wakes when things are truly hopeless. Apparently they are not, yet.",
               "Let it sleep", "Poke it"),
        "ru": ("Орван-204 спит. Он просыпается, только когда всё совсем безнадёжно. Видимо, пока нет.",
               "Пусть спит", "Потыкать"),
    }, r(), r()),
    (1033, "OrvanScientist", {
        "en": ("Orvan-204 woke and took the blow meant for you. It is curled up in its box now and will not wake for a long time.",
               "Cover the box", "Leave it a light"),
        "ru": ("Орван-204 проснулся и принял удар на себя. Теперь он свернулся в коробке и долго не проснётся.",
               "Накрыть коробку", "Оставить ему свет"),
    }, r(), r()),
    (1036, "Assistant", {
        "en": ("You eat the candy. It tastes like the day you were hired. The next decision suddenly feels easier.",
               "Have another", "Save the wrapper"),
        "ru": ("Вы съедаете конфету. Она на вкус как день, когда вас приняли на работу. Следующее решение вдруг кажется проще.",
               "Съесть ещё", "Сохранить обёртку"),
    }, r(), r()),
]
for cid, who, texts, left, right in ITEM_CARDS:
    card(cid, who, texts, left, right, drawn=False, file="ItemCards")

# --- After a creature in the room: caught well, caught, or got away ---

card(1090, "Gen_Security", {
    "en": ("It's back in its box, but it took its time. Two desks are splinters and a guard is hiding in a locker.",
           "Replace the desks", "Promote the guard"),
    "ru": ("Оно снова в ящике, но не спешило. Два стола в щепки, один охранник прячется в шкафчике.",
           "Заменить столы", "Повысить охранника"),
}, r(m=-0.05), r(s=0.05, m=-0.05), drawn=False, file="Minigames")

card(1091, "OrvanScientist", {
    "en": ("Textbook recapture, Director! And we got it all on film. May I show the footage at the next council briefing?",
           "Show them", "Keep it in-house"),
    "ru": ("Образцовый возврат, директор! И всё снято на плёнку. Можно показать запись на ближайшем докладе Совету?",
           "Покажите", "Оставим у себя"),
}, r(i=0.1, c=-0.05, progress=0), r(c=0.05, s=0.05), drawn=False, file="Minigames")

card(1092, "Gen_Security", {
    "en": ("It got past you and out of the room. Three guards are in the infirmary, and it's somewhere in the vents.",
           "Flood the vents", "Hunt it quietly"),
    "ru": ("Оно проскочило мимо вас и ушло из комнаты. Три охранника в лазарете, а само оно где-то в вентиляции.",
           "Затопить вентиляцию", "Искать тихо"),
}, r(s=0.1, m=-0.15, c=-0.05), r(s=-0.15, c=0.05), drawn=False, file="Minigames")

# The money card the events component queues every few answers (its "moneyCard" in events.json).
MONEY_CARD = 1093
card(MONEY_CARD, "Mails", {
    "en": ("The quarterly grant has arrived, Director. The council wants it spent on containment. The accountants want it kept.",
           "Fund containment", "Keep the reserve"),
    "ru": ("Пришёл квартальный грант, директор. Совет хочет, чтобы его потратили на содержание. Бухгалтерия хочет его придержать.",
           "На содержание", "Оставить в резерве"),
    "es": ("Ha llegado la subvención trimestral, director. El consejo quiere que se gaste en contención. Los contables quieren guardarla.",
           "Financiar contención", "Guardar la reserva"),
    "pt": ("Chegou a verba trimestral, diretor. O conselho quer que ela vá para a contenção. Os contadores querem guardá-la.",
           "Bancar a contenção", "Guardar a reserva"),
    "id": ("Dana triwulan sudah datang, Direktur. Dewan ingin dana itu dipakai untuk penahanan. Para akuntan ingin menyimpannya.",
           "Danai penahanan", "Simpan cadangan"),
}, r(s=0.08, m=-0.05, cmd=[("AddCoinsBase", 0)]), r(m=0.1, i=-0.04, cmd=[("AddCoinsBase", 0)]),
    drawn=False)
