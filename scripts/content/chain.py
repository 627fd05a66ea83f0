"""The office on level B-4: a story that outlives directors.

470 (forced, the first director after a few days): the door appears. Opened (status 2) it leads
to 471-475; bricked up (status 3) it knocks later (479), which can lead back into the office.
When a director dies having met the door (470 at 2 or 3), the death reset moves 470 to 5, and the
next director meets the second part instead: 476 (forced, needs 470 = 5), 477, 478. Filling the
office with concrete (477) closes the story for good (470 = 9, through the chain "ResetChain" 2).
"""
from cardlib import card, r, req

DOOR = 470
FORCED = [470, 476, 1087]

CHAINS = [
    # 0, 1: at a death, a door the director met becomes the next director's inheritance.
    {"resetAfterDeath": True, "cardID": DOOR, "conditionStatus": "=", "statusValue": 2,
     "cardsToSetUp": [{"cardID": DOOR, "setValue": 5}, {"cardID": 474, "setValue": 0}]},
    {"resetAfterDeath": True, "cardID": DOOR, "conditionStatus": "=", "statusValue": 3,
     "cardsToSetUp": [{"cardID": DOOR, "setValue": 5}, {"cardID": 479, "setValue": 0}]},
    # 2: run by a result: the office is gone.
    {"resetAfterDeath": False, "cardID": DOOR, "conditionStatus": ">=", "statusValue": 0,
     "cardsToSetUp": [{"cardID": DOOR, "setValue": 9}]},
]

card(470, "Cleaner", {
    "en": ("There's a door on level B-4 that wasn't there yesterday. Locked from the inside. Should I just mop around it?",
           "Open it", "Brick it up"),
    "ru": ("На уровне B-4 дверь, которой вчера не было. Заперта изнутри. Мне просто мыть вокруг неё?",
           "Открыть", "Заложить кирпичом"),
}, r(s=-0.05, c=-0.05, status=2, next=(471, 1)),
   r(m=-0.05, c=0.05, status=3, next=(479, 8)),
   drawn=False, file="Story", playerLifeScale=3, complexLifeScale=20)

card(471, "Gen_Security", {
    "en": ("We opened it. An office: a desk, a lamp, a cup of coffee still warm. The nameplate on the desk has your name on it.",
           "Search the desk", "Seal the office"),
    "ru": ("Мы её открыли. Там кабинет: стол, лампа, чашка кофе ещё тёплая. На табличке на столе ваше имя.",
           "Обыскать стол", "Опечатать кабинет"),
}, r(c=-0.05, status=2, next=(472, 0)),
   r(s=0.05, i=-0.05, c=0.05, status=3),
   drawn=False, file="Story")

card(472, "Table", {
    "en": ("The desk holds one folder: your personnel file. The date of termination is already filled in. It is next week.",
           "Read it all", "Burn it"),
    "ru": ("В столе одна папка: ваше личное дело. Дата прекращения службы уже вписана. Это следующая неделя.",
           "Прочесть целиком", "Сжечь"),
}, r(i=0.05, s=-0.05, status=2, next=(473, 3)),
   r(c=0.1, s=-0.05, status=3, next=(474, 5)),
   drawn=False, file="Story")

card(473, "Gen_Medic", {
    "en": ("About that file. Cause of termination: \"procedural\". I'd like to run every test there is on you. Today.",
           "Run the tests", "Back to work"),
    "ru": ("По поводу той папки. Причина: «процедурная». Я хотел бы прогнать на вас все анализы, какие есть. Сегодня.",
           "Сдать анализы", "Вернуться к работе"),
}, r(s=0.05, m=-0.1, status=2, next=(474, 3)),
   r(i=0.05, s=-0.05, status=3, next=(474, 2)),
   drawn=False, file="Story", addPlayedTime=1)

card(474, "Assistant", {
    "en": ("Director, the office on B-4 has a second chair now. It faces yours. Nobody carried it in; I checked the logs.",
           "Sit in it", "Lock the level"),
    "ru": ("Директор, в кабинете на B-4 появился второй стул. Он стоит напротив вашего. Никто его не заносил, я проверил журнал.",
           "Сесть на него", "Закрыть уровень"),
}, r(status=2, next=(475, 0)),
   r(s=0.1, m=-0.1, status=3),
   drawn=False, file="Story")

card(475, "Table", {
    "en": ("Across the desk sits you: older, grey, tired. \"Don't sign the Thursday order,\" it says. \"Whatever it is.\"",
           "Ask what order", "Walk out"),
    "ru": ("Напротив сидите вы: старше, седой, усталый. «Не подписывай четверговый приказ, — говорит он. — Какой бы он ни был».",
           "Спросить, какой", "Уйти"),
}, [r(s=-0.05, i=0.05, c=0.05, status=2), r(deathID=16, status=2, chance=10)],
   r(s=0.05, c=-0.05, status=3),
   drawn=False, file="Story")

card(476, "Cleaner", {
    "en": ("The office on B-4 is still there. The nameplate changed overnight: the last director's name, crossed out. Yours below it.",
           "Take the nameplate", "Leave it be"),
    "ru": ("Кабинет на B-4 никуда не делся. Табличка за ночь сменилась: имя прошлого директора зачёркнуто, под ним ваше.",
           "Забрать табличку", "Не трогать"),
}, r(c=0.05, s=-0.05, status=2, next=(477, 2)),
   r(i=-0.05, c=-0.05, status=3, next=(477, 6)),
   drawn=False, file="Story", requiredCardID=req((DOOR, 5)))

card(477, "Gen_Scientist", {
    "en": ("We measured the office. It is larger inside than the level it sits on, and it grows by one desk for every director.",
           "Study it", "Fill it with concrete"),
    "ru": ("Мы обмерили кабинет. Внутри он больше уровня, на котором стоит, и с каждым директором в нём прибавляется по столу.",
           "Изучать", "Залить бетоном"),
}, r(s=-0.1, m=-0.05, i=0.05, status=2, next=(478, 4)),
   r(s=0.1, m=-0.2, status=3, cmd=[("ResetChain", 2)]),
   drawn=False, file="Story")

card(478, "O5", {
    "en": ("The council knows about your office, Director. Every director who kept it open lasted longer, or so the files say. Keep it?",
           "Keep it open", "Hand it over"),
    "ru": ("Совету известно о вашем кабинете, директор. Все, кто держал его открытым, продержались дольше, если верить делам. Оставите?",
           "Оставить открытым", "Передать Совету"),
}, r(i=0.1, c=-0.05, s=-0.05, status=2, eventToAdd=12),
   r(i=-0.1, m=0.1, status=3, cmd=[("ResetChain", 2)]),
   drawn=False, file="Story")

card(479, "Security", {
    "en": ("The bricked-up door on B-4 knocks at night. Three knocks, a pause, then your name. The night shift wants a transfer.",
           "Open the wall", "Post a guard"),
    "ru": ("Заложенная дверь на B-4 стучит по ночам. Три удара, пауза, потом ваше имя. Ночная смена просит перевода.",
           "Разобрать кладку", "Поставить пост"),
}, r(m=-0.05, status=2, next=(471, 0)),
   r(s=0.05, m=-0.05, i=-0.05, status=3),
   drawn=False, file="Story")
