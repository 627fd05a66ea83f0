"""The random library: the cards the fifteen characters of the opening roster bring, and the few
characters they can bring in. Follow-up cards are written next to the card that leads to them and
are not in the draw."""
from cardlib import card, r, req

# Item ids of the item table.
AMNESIAC, BLOODY_TEAR, RITUAL_DAGGER, ORVAN_427, GOR, ORVAN_204 = 8, 10, 11, 2, 22, 35
# Event ids of the event table.
STATE_SPONSOR, COUNCIL_SPONSOR, SERPENTS, ORVAN500, DISEASE, NO_HANDS = 1, 2, 3, 4, 5, 6
ROBOTS, ILLEGAL_TRADE, INSOMNIA = 8, 11, 12

# ---------------------------------------------------------------- Assistant
A = "Assistant"
card(10, A, {
    "en": ("The council audit is on Tuesday. So is your dentist. Which one do I cancel?",
           "Cancel the dentist", "Cancel the audit"),
    "ru": ("Проверка Совета во вторник. Стоматолог тоже во вторник. Что отменить?",
           "Отменить стоматолога", "Отменить проверку"),
}, r(i=0.1, s=-0.05), r(i=-0.15, m=0.05))
card(11, A, {
    "en": ("The coffee machine on level 2 has started brewing something black that hums. The staff love it. Replace it?",
           "Replace it", "Keep it"),
    "ru": ("Кофемашина на втором уровне стала варить что-то чёрное и гудящее. Персоналу нравится. Заменить её?",
           "Заменить", "Оставить"),
}, r(m=-0.05, s=0.05), r(s=-0.05, i=0.05, status=3, next=(12, 5)))
card(12, A, {
    "en": ("The coffee machine on level 2 printed a note on a cup: it would like a name and a salary.",
           "Name it Gerald", "Unplug it"),
    "ru": ("Кофемашина со второго уровня напечатала записку на стаканчике: она хочет имя и зарплату.",
           "Назвать Геннадием", "Выдернуть из розетки"),
}, r(m=-0.05, i=0.05), r(s=-0.1, c=0.05), drawn=False)
card(13, A, {
    "en": ("Your calendar has a meeting at 3 a.m. with \"you know who\". I didn't put it there. Shall I keep it?",
           "Keep the meeting", "Delete it"),
    "ru": ("В вашем календаре встреча в три часа ночи с «сами знаете кем». Я её не вносил. Оставить?",
           "Оставить встречу", "Удалить"),
}, r(c=-0.05, i=0.1), r(c=0.05, i=-0.05))
card(14, A, {
    "en": ("The staff are asking for a day off at the solstice. The anomalies get restless then anyway. Shall I grant it?",
           "Grant the day", "Refuse"),
    "ru": ("Персонал просит выходной в день солнцестояния. Аномалии в этот день всё равно неспокойны. Дать?",
           "Дать выходной", "Отказать"),
}, r(s=-0.1, i=0.05), r(s=0.05, m=0.05, i=-0.05, rel=[("Assistant", -0.1)]), addPlayedTime=1)
card(15, A, {
    "en": ("A journalist has booked a tour of our \"paper mill\" through the cover company. Do I let her in?",
           "Give the tour", "Cancel politely"),
    "ru": ("Журналистка записалась на экскурсию по нашей «бумажной фабрике» через подставную фирму. Пускать?",
           "Провести экскурсию", "Вежливо отменить"),
}, r(c=-0.15, m=0.1), r(c=0.05, m=-0.05))
card(16, A, {
    "en": ("A letter from the director of Zone 21: warm regards and a job offer for you. Should I reply?",
           "Reply kindly", "Bin it"),
    "ru": ("Письмо от директора Зоны 21: тёплый привет и предложение о работе. Ответить?",
           "Ответить любезно", "В корзину"),
}, r(i=0.05, c=-0.05, CharacterToAdd="Director_Zone_21"), r(i=-0.05, c=0.05),
    UniqForGame=True, charactersShouldNotBe=["Director_Zone_21"])
card(17, A, {
    "en": ("The budget for birthday cakes ran out in March. Today is the chief medic's birthday.",
           "Buy the cake", "Sign a card"),
    "ru": ("Бюджет на торты ко дням рождения кончился в марте. А сегодня день рождения главврача.",
           "Купить торт", "Подписать открытку"),
}, r(m=-0.05, s=0.05, rel=[("Gen_Medic", 0.1)]), r(m=0.05, i=-0.05, rel=[("Gen_Medic", -0.1)]))
card(18, A, {
    "en": ("You've been director for ten days. That's this year's record. The staff want to throw you a small party.",
           "Throw the party", "Work instead"),
    "ru": ("Вы директор уже десять дней. Это рекорд года. Персонал хочет устроить вам небольшой праздник.",
           "Праздновать", "Лучше работать"),
}, r(m=-0.1, i=0.1, s=-0.05), r(s=0.05, i=-0.05), playerLifeScale=10, UniqForPerson=True)

# ---------------------------------------------------------------- Scientist
S = "Scientist"
card(30, S, {
    "en": ("Orvan-212, the umbrella that rains on the inside, needs a bigger room. Or fewer tests. Which one?",
           "A bigger room", "Fewer tests"),
    "ru": ("Орвану-212, зонту, под которым идёт дождь, нужна комната побольше. Или поменьше опытов. Что выбираете?",
           "Комнату побольше", "Меньше опытов"),
}, r(m=-0.1, s=0.05), r(i=-0.05, m=0.05))
card(31, S, {
    "en": ("I'd like to publish a paper on the tides in Orvan-518's fish tank. Under a false name, of course.",
           "Publish it", "Classify it"),
    "ru": ("Хочу опубликовать статью о приливах в аквариуме Орвана-518. Под чужим именем, разумеется.",
           "Публикуйте", "Засекретить"),
}, r(c=-0.1, i=0.1), r(c=0.05, i=-0.05, rel=[("Scientist", -0.1)]))
card(32, S, {
    "en": ("The lab mice have learned to open Orvan-301's lock. We could study the mice, or buy a new lock.",
           "Study the mice", "Buy a new lock"),
    "ru": ("Лабораторные мыши научились открывать замок Орвана-301. Можно изучать мышей, а можно купить новый замок.",
           "Изучать мышей", "Купить замок"),
}, r(s=-0.1, i=0.05), r(m=-0.1, s=0.1))
card(33, S, {
    "en": ("A colleague tasted a sample on a dare. Now he speaks only in the past tense. Medical, or the study group?",
           "Send him to medical", "Add him to the study"),
    "ru": ("Коллега на спор попробовал образец. Теперь говорит только в прошедшем времени. В медчасть или в исследование?",
           "В медчасть", "В исследование"),
}, r(m=-0.05, s=0.05), r(s=-0.05, i=0.05, c=-0.05))
card(34, S, {
    "en": ("The grant for the memory project has run out. Could we borrow from the security budget? Just for a month.",
           "Borrow it", "Close the project"),
    "ru": ("Грант на проект по памяти закончился. Можно занять из бюджета охраны? Всего на месяц.",
           "Займите", "Закрыть проект"),
}, r(m=0.1, s=-0.1), r(m=0.05, i=-0.1))
card(35, S, {
    "en": ("With the new sensors we can finally hear what Orvan-044 keeps whispering. Do you want to know?",
           "Listen", "Keep it muffled"),
    "ru": ("С новыми датчиками мы наконец слышим, что шепчет Орван-044. Хотите знать?",
           "Слушать", "Пусть молчит"),
}, r(s=-0.15, i=0.1, c=-0.05), r(s=0.05, i=-0.05), progressScale=25)
card(36, S, {
    "en": ("I've been on shift for forty hours. The anomaly next door hasn't slept either. May I go home?",
           "Go home", "One more hour"),
    "ru": ("Я на смене сорок часов. Аномалия за стенкой тоже не спит. Можно мне домой?",
           "Идите домой", "Ещё часок"),
}, r(s=-0.05, i=0.05), r(s=0.05, m=0.05, rel=[("Scientist", -0.1)]))
card(37, S, {
    "en": ("The vending machine in the lab dispenses yesterday's newspaper. Sometimes tomorrow's. Should we place bets?",
           "Place bets", "Contain it"),
    "ru": ("Автомат в лаборатории выдаёт вчерашние газеты. Иногда завтрашние. Может, сделать ставки?",
           "Делать ставки", "Изолировать"),
}, r(m=0.15, c=-0.1), r(m=-0.05, s=0.05))

# ---------------------------------------------------------------- Gen_Medic
M = "Gen_Medic"
card(50, M, {
    "en": ("Flu is going through the guard rooms. Quarantine the whole wing, or hand out aspirin and hope?",
           "Quarantine", "Aspirin and hope"),
    "ru": ("По караулкам гуляет грипп. Закрыть на карантин всё крыло или раздать аспирин и надеяться?",
           "Карантин", "Аспирин и надежда"),
}, r(s=0.1, m=-0.1), [r(m=0.05, s=-0.05), r(m=0.05, eventToAdd=DISEASE, chance=40)])
card(51, M, {
    "en": ("The Class D health checks are a month overdue. I can do them all this week, if you pay the overtime.",
           "Pay the overtime", "Skip them"),
    "ru": ("Медосмотры класса D просрочены на месяц. Могу провести все на этой неделе, если оплатите переработку.",
           "Оплатить", "Пропустить"),
}, r(m=-0.1, s=0.05), r(m=0.05, s=-0.1, rel=[("Class_D", -0.1)]), addPlayedTime=1)
card(52, M, {
    "en": ("Amnestics are running low. Do we ration them, or buy from a supplier who asks no questions?",
           "Ration them", "Buy, no questions"),
    "ru": ("Амнезиаки заканчиваются. Экономим или покупаем у поставщика, который не задаёт вопросов?",
           "Экономить", "Купить без вопросов"),
}, r(c=-0.1, m=0.05), r(m=-0.1, c=0.1, i=-0.05, itemToAdd=AMNESIAC))
card(53, M, {
    "en": ("A researcher has grown a second shadow. It isn't contagious, I think. May I keep him in the ward?",
           "Keep him", "Back to work"),
    "ru": ("У сотрудника выросла вторая тень. Думаю, это не заразно. Можно оставить его в палате?",
           "Оставьте", "Пусть работает"),
}, r(m=-0.05, s=0.05), r(s=-0.05, m=0.05))
card(54, M, {
    "en": ("Your own checkup, Director. Your blood pressure reads like an alarm. Take a few days off?",
           "Take the days", "Later"),
    "ru": ("Ваш собственный осмотр, директор. Давление у вас как сигнал тревоги. Возьмёте пару выходных?",
           "Взять выходные", "Потом"),
}, r(i=-0.1, s=0.05), [r(i=0.05, m=0.05), r(deathID=15, chance=5)], addPlayedTime=2)
card(55, M, {
    "en": ("The morgue is full of people who insist they aren't dead. Where do I put the new arrivals?",
           "Rent a freezer truck", "Ask them to wait"),
    "ru": ("Морг забит людьми, которые уверяют, что они не умерли. Куда класть новых?",
           "Арендовать рефрижератор", "Попросить подождать"),
}, r(m=-0.1, c=-0.05), r(s=-0.1, c=0.05))
card(56, M, {
    "en": ("A psychologist would like to evaluate the staff. Everyone, you included. I'd have to hire her.",
           "Hire her", "No shrinks"),
    "ru": ("Психиатр хочет обследовать персонал. Всех, включая вас. Её придётся взять в штат.",
           "Взять в штат", "Никаких мозгоправов"),
}, r(m=-0.1, s=0.05, CharacterToAdd="Psy_Medic"), r(s=-0.05, m=0.05),
    UniqForGame=True, charactersShouldNotBe=["Psy_Medic"])
card(57, M, {
    "en": ("Someone left a blood sample in my fridge that moves on its own. It's labelled with your name.",
           "Destroy it", "Keep it"),
    "ru": ("Кто-то оставил у меня в холодильнике образец крови, который двигается сам. На нём ваше имя.",
           "Уничтожить", "Оставить себе"),
}, r(s=0.05, c=0.05, m=-0.05), r(s=-0.05, i=0.05, itemToAdd=BLOODY_TEAR), UniqForPerson=True)

# ---------------------------------------------------------------- Gen_Scientist
G = "Gen_Scientist"
card(70, G, {
    "en": ("I want to test Orvan-500 on a volunteer. The volunteer is me. The board says you decide.",
           "Approve it", "Find a Class D"),
    "ru": ("Хочу испытать Орван-500 на добровольце. Доброволец — я. Комиссия говорит, решать вам.",
           "Одобрить", "Найти класс D"),
}, r(s=-0.1, i=0.1), r(s=0.05, i=-0.05, rel=[("Class_D", -0.1)]))
card(71, G, {
    "en": ("The reactor cooling needs a repair, or we lose half the labs within a month. A patch would buy time.",
           "Repair it now", "Patch it"),
    "ru": ("Охлаждение реактора нужно чинить, иначе через месяц мы потеряем половину лабораторий. Заплатка даст время.",
           "Чинить сейчас", "Поставить заплатку"),
}, r(m=-0.2, s=0.1), r(m=-0.05, s=-0.1, next=(72, 8)))
card(72, G, {
    "en": ("The patch on the reactor cooling held exactly as long as I said it would. It's leaking.",
           "Full repair now", "Evacuate the labs"),
    "ru": ("Заплатка на охлаждении реактора продержалась ровно столько, сколько я и говорил. Течёт.",
           "Полный ремонт", "Эвакуировать лаборатории"),
}, r(m=-0.2, s=0.05), r(s=0.1, i=-0.1, m=-0.05), drawn=False)
card(73, G, {
    "en": ("I can put Orvan-500 into production: a pill that cures nearly anything. The side effects are being studied.",
           "Start production", "Keep it locked"),
    "ru": ("Могу запустить Орван-500 в производство: таблетка почти от всего. Побочные эффекты изучаются.",
           "Запускать", "Держать под замком"),
}, r(m=0.1, c=-0.1, eventToAdd=ORVAN500, status=2), r(s=0.05, m=-0.05, status=3))
card(74, G, {
    "en": ("Our equipment is finally good enough to open the outer shell of Orvan-001. I've waited my whole career for this.",
           "Open it", "Not on my watch"),
    "ru": ("Наше оборудование наконец позволяет вскрыть внешнюю оболочку Орвана-001. Я ждал этого всю жизнь.",
           "Вскрывайте", "Только не при мне"),
}, [r(s=-0.2, i=0.15), r(deathID=11, chance=10)], r(s=0.05, i=-0.1, rel=[("Gen_Scientist", -0.2)]),
    progressScale=50, UniqForPerson=True)
card(75, G, {
    "en": ("A brilliant young researcher wants to join us. Brilliant and reckless. I'd keep her on a short leash.",
           "Hire her", "Too reckless"),
    "ru": ("К нам просится блестящая молодая исследовательница. Блестящая и безрассудная. Я бы держал её в узде.",
           "Взять", "Слишком рискованно"),
}, r(m=-0.05, s=-0.05, i=0.05, CharacterToAdd="Cr_Scientist"), r(i=-0.05, s=0.05),
    UniqForGame=True, charactersShouldNotBe=["Cr_Scientist"])
card(76, G, {
    "en": ("The council wants results by Friday. I can dress up a few, or deliver late and honest.",
           "Dress them up", "Late and honest"),
    "ru": ("Совет ждёт результатов к пятнице. Могу кое-что приукрасить, а могу сдать позже, но честно.",
           "Приукрасить", "Позже, но честно"),
}, r(i=0.1, s=-0.05, c=-0.05), r(i=-0.1, s=0.05))
card(77, G, {
    "en": ("The Orvan-500 pills are selling well. The buyers are starting to ask where they come from.",
           "Raise the price", "Stop production"),
    "ru": ("Таблетки из Орвана-500 хорошо продаются. Покупатели начинают спрашивать, откуда они.",
           "Поднять цену", "Остановить выпуск"),
}, r(m=0.15, c=-0.1), r(m=-0.1, c=0.1, eventToDetele=ORVAN500), requiredCardID=req((73, 2)))

card(78, G, {
    "en": ("The research department wants to host a conference here. Forty visiting scientists, forty security risks.",
           "Host it", "Mail our papers"),
    "ru": ("Научный отдел хочет провести у нас конференцию. Сорок приезжих учёных, сорок угроз режиму.",
           "Провести", "Разослать доклады"),
}, r(i=0.1, c=-0.1, m=0.05), r(i=-0.05, c=0.05), playerLifeScale=5)

# ---------------------------------------------------------------- Gen_Security
H = "Gen_Security"
card(90, H, {
    "en": ("The budget for new doors came in. Steel for the cells, or glass for the lobby to impress the council?",
           "Steel for the cells", "Glass for the lobby"),
    "ru": ("Пришли деньги на новые двери. Сталь для камер или стекло в вестибюль, чтобы впечатлить Совет?",
           "Сталь для камер", "Стекло в вестибюль"),
}, r(s=0.1, i=-0.05, m=-0.05), r(i=0.1, s=-0.05, m=-0.05))
card(91, H, {
    "en": ("The night shift fell asleep again. Orvan-088 was kind enough not to leave. Shall I fire them?",
           "Fire them", "A warning"),
    "ru": ("Ночная смена опять уснула. Орван-088 любезно не стал уходить. Уволить их?",
           "Уволить", "Предупредить"),
}, r(s=0.05, i=0.05, eventToAdd=NO_HANDS), r(s=-0.05, i=0.05, m=-0.05))
card(92, H, {
    "en": ("I want live rounds for the guards on level C. Some of what lives there only respects bullets.",
           "Issue them", "Tasers only"),
    "ru": ("Прошу боевые патроны для охраны уровня C. Кое-что там уважает только пули.",
           "Выдать", "Только шокеры"),
}, r(s=0.1, c=-0.05, m=-0.05), r(s=-0.1, i=0.05))
card(93, H, {
    "en": ("A Class D tried to escape through the laundry. He nearly made it. Do we make an example of him?",
           "Make an example", "Laundry duty"),
    "ru": ("Сотрудник класса D пытался сбежать через прачечную. Почти получилось. Показательно наказать?",
           "Наказать показательно", "На работы в прачечную"),
}, r(s=0.05, i=-0.05, rel=[("Class_D", -0.2)]), r(s=-0.05, m=0.05, rel=[("Class_D", 0.1)]))
card(94, H, {
    "en": ("The serpent cult has been seen near the outer fence. I can hire mercenaries, or we wait for them to try.",
           "Hire mercenaries", "Let them try"),
    "ru": ("У внешнего забора видели змеиную секту. Можно нанять наёмников, а можно ждать, пока они сунутся.",
           "Нанять наёмников", "Пусть сунутся"),
}, r(m=-0.15, s=0.1), r(m=0.05, s=-0.05, eventToAdd=SERPENTS))
card(95, H, {
    "en": ("Robots could guard the cells instead of people. They never sleep, never talk and never care.",
           "Buy the robots", "Keep the people"),
    "ru": ("Камеры могли бы охранять роботы, а не люди. Они не спят, не болтают и им всё равно.",
           "Купить роботов", "Оставить людей"),
}, r(m=-0.2, c=0.05, eventToAdd=ROBOTS), r(i=0.05, m=0.05, s=-0.05), progressScale=30)
card(96, H, {
    "en": ("A guard sold photographs of the site to a tabloid. He's in a cell downstairs. What now?",
           "Wipe his memory", "Let him go"),
    "ru": ("Охранник продал фотографии зоны жёлтой газете. Он сидит внизу. Что дальше?",
           "Стереть ему память", "Отпустить"),
}, [r(c=0.15, s=0.05, itemToDetele=AMNESIAC, priority=1, need={"requiredItems": [AMNESIAC]}),
    r(c=0.05, m=-0.1)], r(c=-0.1, i=-0.05, s=0.05))
card(97, H, {
    "en": ("The drills show our evacuation takes nine minutes. The anomalies need four. Weekly drills?",
           "Weekly drills", "Monthly is fine"),
    "ru": ("Учения показали: эвакуация занимает девять минут. Аномалиям хватает четырёх. Учения каждую неделю?",
           "Каждую неделю", "Хватит раз в месяц"),
}, r(s=0.1, m=-0.05, i=-0.05), r(s=-0.05, m=0.05))

# ---------------------------------------------------------------- Cleaner
C = "Cleaner"
card(110, C, {
    "en": ("I mopped the floor in Orvan-600's cell. The water came back up and mopped me. Do I still have to do that cell?",
           "Yes, every day", "Skip that cell"),
    "ru": ("Мыл пол в камере Орвана-600. Вода поднялась и помыла меня. Мне и дальше мыть эту камеру?",
           "Да, каждый день", "Пропускайте её"),
}, r(s=0.05, m=-0.05, rel=[("Cleaner", -0.1)]), r(s=-0.05, m=0.05))
card(111, C, {
    "en": ("Found a folder in the bin marked \"Eyes only: Director\". I haven't read it. Much.",
           "Hand it over", "Burn it"),
    "ru": ("Нашёл в урне папку с надписью «Только для директора». Я её не читал. Почти.",
           "Отдайте мне", "Сожгите"),
}, r(c=-0.05, i=0.1), r(c=0.1, i=-0.05))
card(112, C, {
    "en": ("The chief scientist's lab smells of something I don't know, and I know all the smells here. Tell someone?",
           "Tell security", "Open a window"),
    "ru": ("В лаборатории главного учёного пахнет чем-то незнакомым, а я здесь знаю все запахи. Кому-нибудь сказать?",
           "Сказать охране", "Открыть окно"),
}, r(s=0.05, i=-0.05, rel=[("Gen_Scientist", -0.1)]), r(s=-0.1, c=0.05))
card(113, C, {
    "en": ("Nobody notices the cleaner. I could listen in on the council's envoy for you. For a small raise.",
           "Give the raise", "I didn't hear that"),
    "ru": ("Уборщика никто не замечает. Могу подслушать для вас посланника Совета. За небольшую прибавку.",
           "Дать прибавку", "Я этого не слышал"),
}, r(m=-0.05, i=0.1, c=-0.05), r(c=0.05, i=-0.05))
card(114, C, {
    "en": ("There's a stain on level C that spells out words. Today's word is your name. Scrub it or photograph it?",
           "Scrub it", "Photograph it"),
    "ru": ("На уровне C пятно, которое складывается в слова. Сегодня это ваше имя. Оттереть или сфотографировать?",
           "Оттереть", "Сфотографировать"),
}, r(s=0.05, c=0.05, m=-0.05), r(s=-0.05, i=0.05))
card(115, C, {
    "en": ("Someone keeps leaving cups of coffee in that office on B-4. Still warm. Should I wash them?",
           "Wash them", "Leave them"),
    "ru": ("Кто-то всё оставляет чашки кофе в том кабинете на B-4. Ещё тёплые. Мне их мыть?",
           "Мойте", "Не трогайте"),
}, r(s=-0.05, c=0.05), r(c=-0.05, s=0.05), requiredCardID=req((470, 2)))
card(116, C, {
    "en": ("The bucket I use on level D went missing. It came back full of seawater and one small fish.",
           "Keep the fish", "Flush it"),
    "ru": ("Ведро, которым я мою уровень D, пропало. Вернулось полным морской воды и с маленькой рыбкой.",
           "Оставить рыбку", "Смыть"),
}, r(s=-0.05, c=-0.05, i=0.05), r(s=0.05, c=0.05, m=-0.05))
card(117, C, {
    "en": ("They cut the bleach budget again. I could use the stuff the Class D brew in their cells. It works. Too well.",
           "Use their brew", "Restore the budget"),
    "ru": ("Бюджет на хлорку опять урезали. Можно мыть тем, что класс D гонит у себя в камерах. Отмывает. Даже слишком.",
           "Мыть их варевом", "Вернуть бюджет"),
}, r(m=0.05, s=-0.1), r(m=-0.05, s=0.05))
card(118, C, {
    "en": ("I never mop the east corridor on level D. Nobody who mops it comes back. Do you want it done?",
           "I'll do it myself", "Leave it dirty"),
    "ru": ("Восточный коридор уровня D я не мою никогда. Кто его мыл, не вернулся. Вам нужно, чтобы там было чисто?",
           "Помою сам", "Пусть будет грязно"),
}, [r(s=0.1, i=0.05), r(deathID=21, chance=15)], r(s=-0.05, c=0.05), UniqForPerson=True)

# ---------------------------------------------------------------- Mails
L = "Mails"
card(130, L, {
    "en": ("A letter from a child: \"My dad works at the paper mill and never talks about it. What do you make there?\"",
           "Send a kind reply", "Flag the family"),
    "ru": ("Письмо от ребёнка: «Папа работает на бумажной фабрике и ничего не рассказывает. Что вы там делаете?»",
           "Ответить ласково", "Проверить семью"),
}, r(c=-0.05, i=0.05), r(c=0.1, i=-0.05, s=-0.05))
card(131, L, {
    "en": ("An envelope with no stamp, addressed to \"the director after this one\". It seems to be for you.",
           "Open it", "Forward it upstairs"),
    "ru": ("Конверт без марки, адресован «директору после этого». Похоже, вам.",
           "Вскрыть", "Переслать наверх"),
}, r(i=0.05, s=-0.05, next=(132, 3)), r(c=0.05, i=-0.05))
card(132, L, {
    "en": ("A second envelope in the same hand: \"You opened the first one. That was the test. Now open your desk drawer.\"",
           "Open the drawer", "Call security"),
    "ru": ("Второй конверт, тот же почерк: «Вы вскрыли первый. Это была проверка. Теперь откройте ящик стола».",
           "Открыть ящик", "Вызвать охрану"),
}, [r(m=0.1, c=-0.05), r(deathID=19, chance=10)], r(s=0.05, m=-0.05), drawn=False)
card(133, L, {
    "en": ("A bill from a hotel that burned down in 1962, for a room our site booked last night.",
           "Pay it", "Dispute it"),
    "ru": ("Счёт из гостиницы, сгоревшей в 1962 году, за номер, который наша зона сняла прошлой ночью.",
           "Оплатить", "Оспорить"),
}, r(m=-0.1, c=0.05), r(c=-0.05, s=-0.05, m=0.05))
card(134, L, {
    "en": ("A letter from the government: the state will sponsor the site if you let its inspectors walk the corridors.",
           "Accept", "Decline"),
    "ru": ("Письмо от правительства: государство готово спонсировать зону, если вы пустите его инспекторов.",
           "Согласиться", "Отказаться"),
}, r(m=0.1, c=-0.1, eventToAdd=STATE_SPONSOR), r(i=-0.05, c=0.05))
card(135, L, {
    "en": ("Fan mail for Orvan-035. Three sacks of it. It has admirers in four prisons.",
           "Deliver the mail", "Burn the sacks"),
    "ru": ("Письма поклонников для Орвана-035. Три мешка. У него есть почитатели в четырёх тюрьмах.",
           "Передать письма", "Сжечь мешки"),
}, r(s=-0.05, c=-0.05, i=0.05), r(c=0.05, s=0.05, m=-0.05))
card(136, L, {
    "en": ("A postcard from a previous director, postmarked yesterday: \"Wish you were here.\" No return address.",
           "Trace it", "Pin it up"),
    "ru": ("Открытка от одного из прежних директоров, со вчерашним штемпелем: «Жаль, что тебя здесь нет». Обратного адреса нет.",
           "Отследить", "Приколоть на стену"),
}, r(m=-0.1, c=-0.05, i=0.05), r(s=-0.05, c=0.05), complexLifeScale=30)
card(137, L, {
    "en": ("A chain letter: send it on to ten sites or \"something will get out\". The guards are worried.",
           "Send it on", "Tear it up"),
    "ru": ("Письмо счастья: разошлите в десять зон, иначе «что-нибудь вырвется». Охрана волнуется.",
           "Разослать", "Порвать"),
}, r(i=-0.05, c=-0.05, s=0.05), [r(s=0.05, m=0.05), r(s=-0.2, chance=20)])

card(138, L, {
    "en": ("A collector sent us a ritual dagger \"for safekeeping\", with a cheque. It was already bloody when it arrived.",
           "Keep it safe", "Return to sender"),
    "ru": ("Коллекционер прислал ритуальный кинжал «на хранение» и чек в придачу. Кинжал пришёл уже в крови.",
           "Взять на хранение", "Вернуть отправителю"),
}, r(m=0.1, s=-0.05, itemToAdd=RITUAL_DAGGER), r(s=0.05, i=-0.05), UniqForPerson=True)

# ---------------------------------------------------------------- O5
O = "O5"
card(150, O, {
    "en": ("The council requires a full report on every anomaly by Monday. Every one, Director.",
           "Report everything", "Report half"),
    "ru": ("Совет требует полный отчёт по каждой аномалии к понедельнику. По каждой, директор.",
           "Отчитаться обо всём", "Отчитаться о половине"),
}, r(i=0.1, c=-0.05, m=-0.05), r(i=-0.05, c=0.05), addPlayedTime=1)
card(151, O, {
    "en": ("The council will fund you if you take three anomalies from a closed site. Their containment notes are lost.",
           "Take them", "Refuse"),
    "ru": ("Совет даст денег, если вы примете три аномалии с закрытой зоны. Их инструкции по содержанию утеряны.",
           "Принять", "Отказаться"),
}, r(m=0.2, s=-0.15, cmd=[("AddRandomOrvan", 0)]), r(i=-0.1, s=0.05))
card(152, O, {
    "en": ("Council sponsorship is available to a loyal director. Loyal means you answer our calls at night.",
           "Accept", "Decline"),
    "ru": ("Спонсорство Совета доступно лояльному директору. Лояльный значит отвечающий на наши звонки по ночам.",
           "Принять", "Отказаться"),
}, r(i=0.05, s=-0.05, eventToAdd=COUNCIL_SPONSOR), r(i=-0.05, c=0.05))
card(153, O, {
    "en": ("We are transferring one of your guards to another site. He knows too much about yours.",
           "Let him go", "Keep him here"),
    "ru": ("Мы переводим одного из ваших охранников на другую зону. Он слишком много знает о вашей.",
           "Отпустить", "Оставить у себя"),
}, r(i=0.05, s=-0.05), r(i=-0.1, s=0.05, c=-0.05))
card(154, O, {
    "en": ("A member of the council wishes to visit your site. Privately. With no records kept.",
           "Welcome them", "Insist on records"),
    "ru": ("Один из членов Совета желает посетить вашу зону. Частным образом. Без записей.",
           "Принять гостя", "Настоять на записях"),
}, r(i=0.1, c=0.05, s=-0.05, CharacterToAdd="O5_11"), r(i=-0.1, c=-0.05),
    UniqForGame=True, charactersShouldNotBe=["O5_11"], complexLifeScale=40)
card(155, O, {
    "en": ("Your budget request has been received and halved. Do you have anything further to say?",
           "Thank you", "Protest"),
    "ru": ("Ваша заявка на бюджет получена и урезана вдвое. Желаете что-то добавить?",
           "Спасибо", "Возразить"),
}, r(i=0.05, m=-0.05), r(i=-0.1, m=0.1))
card(156, O, {
    "en": ("The council is weighing candidates for your chair. Zone 21's director is one. Do you have anything on him?",
           "Send what I have", "Nothing to say"),
    "ru": ("Совет рассматривает кандидатов на ваше кресло. Директор Зоны 21 среди них. У вас есть что-нибудь на него?",
           "Отправить компромат", "Мне нечего сказать"),
}, r(i=0.1, c=-0.05, rel=[("Director_Zone_21", -0.2)]), r(i=-0.05, s=0.05))
card(157, O, {
    "en": ("Directors at your site do not last, Director. The council would like to know why.",
           "Blame the anomalies", "Promise to last"),
    "ru": ("Директора на вашей зоне долго не живут, директор. Совет хотел бы знать почему.",
           "Винить аномалии", "Обещать продержаться"),
}, r(s=-0.05, i=0.05), [r(i=0.1, m=-0.05), r(deathID=20, chance=10)], complexLifeScale=60)

# ---------------------------------------------------------------- FBI
F = "FBI"
card(170, F, {
    "en": ("Agent Hale, FBI. A missing hiker's phone last pinged inside your fence. Mind if we look around?",
           "Show them around", "Deny everything"),
    "ru": ("Агент Хейл, ФБР. Телефон пропавшего туриста последний раз отметился за вашим забором. Не возражаете, если мы осмотримся?",
           "Провести по зоне", "Всё отрицать"),
}, r(c=-0.15, i=0.05), r(c=0.05, i=-0.1))
card(171, F, {
    "en": ("One of your anomalies is in our evidence locker. It ate the locker. We'd like to trade.",
           "Trade information", "Trade money"),
    "ru": ("Одна из ваших аномалий лежит у нас в хранилище улик. Она съела хранилище. Предлагаем обмен.",
           "Обменять на сведения", "Заплатить"),
}, r(c=-0.1, s=0.1), r(m=-0.1, s=0.1))
card(172, F, {
    "en": ("The Bureau could use your help with a case. Unofficially. We would owe you one.",
           "Help them", "Stay out of it"),
    "ru": ("Бюро нужна ваша помощь в одном деле. Неофициально. Будем вам должны.",
           "Помочь", "Не вмешиваться"),
}, r(i=0.1, c=-0.1), r(i=-0.05, c=0.05))
card(173, F, {
    "en": ("A senator is asking about your budget line. We can make his questions go away, for a favour later.",
           "Owe them a favour", "Let him ask"),
    "ru": ("Один сенатор задаёт вопросы о вашей строке бюджета. Можем сделать так, что вопросы исчезнут. За услугу потом.",
           "Быть должным", "Пусть спрашивает"),
}, r(c=0.1, i=-0.05), r(c=-0.1, m=-0.05, i=0.05))
card(174, F, {
    "en": ("One of our agents came back from your site with no memory of the last week. Explain, Director.",
           "Blame a gas leak", "Tell the truth"),
    "ru": ("Наш агент вернулся с вашей зоны, не помня последней недели. Объяснитесь, директор.",
           "Утечка газа", "Сказать правду"),
}, r(c=0.05, i=-0.05), r(c=-0.1, i=0.1))
card(175, F, {
    "en": ("We stopped a courier from a group that wants anomalies destroyed. Curious who they're after?",
           "Tell me", "Not interested"),
    "ru": ("Мы задержали курьера группы, которая хочет уничтожать аномалии. Интересно, за кем они охотятся?",
           "Рассказывайте", "Неинтересно"),
}, r(s=0.05, c=-0.05, CharacterToAdd="GOC"), r(s=-0.05, c=0.05),
    UniqForGame=True, charactersShouldNotBe=["GOC"])
card(176, F, {
    "en": ("Your site is registered as a paper mill. It hasn't produced any paper since 1974. The tax office noticed.",
           "Buy a real mill", "Bribe the taxman"),
    "ru": ("Ваша зона числится бумажной фабрикой. Бумаги она не выпускает с 1974 года. Налоговая заметила.",
           "Купить настоящую фабрику", "Дать взятку"),
}, r(m=-0.15, c=0.1), [r(m=-0.05, c=0.05), r(deathID=18, chance=10)])
card(177, F, {
    "en": ("We know about the dagger in your desk, Director. The Bureau would like it for its own collection.",
           "Hand it over", "What dagger?"),
    "ru": ("Мы знаем о кинжале в вашем столе, директор. Бюро хотело бы пополнить им свою коллекцию.",
           "Отдать", "Какой кинжал?"),
}, r(i=0.1, s=0.05, itemToDetele=RITUAL_DAGGER), r(c=0.05, i=-0.1), requiredItemsId=[RITUAL_DAGGER])

# ---------------------------------------------------------------- Class_D
D = "Class_D"
card(190, D, {
    "en": ("Sir, the orange jumpsuits give everyone a rash. Could we have grey ones? Grey is calmer.",
           "Grey jumpsuits", "Orange stays"),
    "ru": ("Гражданин начальник, от оранжевых роб у всех сыпь. Можно серые? Серый спокойнее.",
           "Серые робы", "Оранжевые остаются"),
}, r(m=-0.05, s=0.05, rel=[("Class_D", 0.1)]), r(m=0.05, s=-0.05, rel=[("Class_D", -0.1)]))
card(191, D, {
    "en": ("We'll test anything you like, but we want cigarettes. Two packs each, every week.",
           "Give them cigarettes", "No deals"),
    "ru": ("Испытаем на себе что угодно, но нам нужны сигареты. По две пачки в неделю на брата.",
           "Дать сигареты", "Никаких сделок"),
}, r(m=-0.05, s=0.05, rel=[("Class_D", 0.1)]), r(s=-0.1, m=0.05))
card(192, D, {
    "en": ("I was an accountant before all this. Your books don't add up, by the way. Want me to fix them?",
           "Let him fix them", "Back to your cell"),
    "ru": ("До всего этого я был бухгалтером. Кстати, у вас отчётность не сходится. Поправить?",
           "Пусть поправит", "Обратно в камеру"),
}, r(m=0.1, c=-0.1), r(s=0.05, m=-0.05))
card(193, D, {
    "en": ("Prisoner 4471 has survived eleven tests. The others think he's lucky. Can he be a trustee?",
           "Make him trustee", "Test twelve"),
    "ru": ("Заключённый 4471 пережил одиннадцать опытов. Остальные считают его везучим. Можно его в старосты?",
           "Сделать старостой", "Опыт номер двенадцать"),
}, r(s=-0.05, i=0.05, rel=[("Class_D", 0.1)]), r(s=0.05, i=-0.05, rel=[("Class_D", -0.1)]))
card(194, D, {
    "en": ("We hear the site is short of hands. We'd work the kitchens for one hour outside a week.",
           "One hour outside", "No fresh air"),
    "ru": ("Говорят, на зоне не хватает рук. Мы бы работали на кухне за час прогулки в неделю.",
           "Час на воздухе", "Без прогулок"),
}, r(c=-0.05, s=-0.05, m=0.05, eventToDetele=NO_HANDS), r(s=0.05, m=-0.05))
card(195, D, {
    "en": ("A subject came back from the test room speaking a language nobody knows. He seems happy.",
           "Study him", "Wipe his memory"),
    "ru": ("Испытуемый вернулся из опытной на языке, которого никто не знает. Вид у него счастливый.",
           "Изучать", "Стереть память"),
}, r(s=-0.05, i=0.05), r(c=0.05, m=-0.05))
card(196, D, {
    "en": ("There's a riot brewing on block D. They want better food and a television.",
           "Give them a TV", "Crack down"),
    "ru": ("В блоке D назревает бунт. Хотят нормальной еды и телевизор.",
           "Дать телевизор", "Подавить"),
}, r(m=-0.1, s=0.1), [r(s=0.05, i=-0.05, rel=[("Class_D", -0.2)]), r(deathID=13, chance=10)])
card(197, D, {
    "en": ("Sir, I've been in block D for two years. May I write to my mother? Just once.",
           "Let him write", "No letters"),
    "ru": ("Гражданин начальник, я в блоке D два года. Можно написать маме? Один раз.",
           "Пусть пишет", "Никаких писем"),
}, r(c=-0.05, s=0.05), r(c=0.05, s=-0.05, rel=[("Class_D", -0.1)]))

# ---------------------------------------------------------------- Table
T = "Table"
card(210, T, {
    "en": ("A parcel on the desk, ticking. The label says \"Not a bomb\". Handwritten.",
           "Open it", "Call the sappers"),
    "ru": ("На столе тикающая посылка. На этикетке от руки: «Это не бомба».",
           "Вскрыть", "Вызвать сапёров"),
}, r(s=-0.05, c=-0.05, itemToAdd=ORVAN_427), r(m=-0.05, s=0.05), UniqForPerson=True)
card(211, T, {
    "en": ("The red phone rings. There's nobody on the line, only breathing. It happens every Thursday.",
           "Breathe back", "Trace the call"),
    "ru": ("Звонит красный телефон. На линии никого, только дыхание. Так каждый четверг.",
           "Подышать в ответ", "Отследить звонок"),
}, r(s=-0.05, i=0.05), r(m=-0.05, c=-0.05, s=0.05))
card(212, T, {
    "en": ("The quarterly report: the site spent more on coffee than on containment. Sign it as it is?",
           "Sign it", "Move some numbers"),
    "ru": ("Квартальный отчёт: на кофе зона потратила больше, чем на содержание аномалий. Подписать как есть?",
           "Подписать", "Подвинуть цифры"),
}, r(i=-0.1, c=0.05), r(i=0.05, c=-0.05, m=-0.05))
card(213, T, {
    "en": ("A blank folder appeared on the desk. Whatever is written on its cover comes true for a day.",
           "Write \"calm\"", "Lock it away"),
    "ru": ("На столе появилась пустая папка. Что напишешь на обложке, то сбудется на один день.",
           "Написать «спокойно»", "Запереть в сейф"),
}, r(s=0.1, c=-0.05, m=-0.05), r(c=0.05, m=-0.05), UniqForGame=True)
card(214, T, {
    "en": ("A parcel from Zone 21: a fruit basket. One of the fruits is blinking.",
           "Eat the rest", "Send it back"),
    "ru": ("Посылка из Зоны 21: корзина фруктов. Один из фруктов моргает.",
           "Съесть остальные", "Отправить обратно"),
}, r(s=-0.05, i=0.05, rel=[("Director_Zone_21", 0.1)]), r(i=-0.05, s=0.05, rel=[("Director_Zone_21", -0.1)]))
card(215, T, {
    "en": ("The desk drawer is full of sand again. At the bottom there is something warm, humming.",
           "Dig it out", "Close the drawer"),
    "ru": ("Ящик стола опять полон песка. На дне что-то тёплое и гудит.",
           "Откопать", "Закрыть ящик"),
}, r(s=-0.05, i=0.05, itemToAdd=GOR), r(c=0.05, s=0.05), UniqForGame=True, progressScale=20)
card(216, T, {
    "en": ("A telegram: \"ARRIVING TOMORROW STOP DO NOT TELL THE COUNCIL STOP SANDERS\".",
           "Meet him", "Tell the council"),
    "ru": ("Телеграмма: «ПРИБЫВАЮ ЗАВТРА ТЧК СОВЕТУ НЕ ГОВОРИТЕ ТЧК САНДЕРС».",
           "Встретить", "Сообщить Совету"),
}, r(c=-0.1, i=0.05, CharacterToAdd="Sanders"), r(i=0.1, c=0.05, m=-0.05),
    UniqForGame=True, charactersShouldNotBe=["Sanders"])
card(217, T, {
    "en": ("Your in-tray holds 340 requisition forms. Every one of them needs a signature today.",
           "Sign them all", "Sign none"),
    "ru": ("Во входящих 340 заявок на снабжение. Каждую нужно подписать сегодня.",
           "Подписать все", "Не подписывать"),
}, r(m=-0.15, s=0.1), r(m=0.1, s=-0.1, i=-0.05), addPlayedTime=1)

# ---------------------------------------------------------------- OrvanScientist
V = "OrvanScientist"
card(230, V, {
    "en": ("Orvan-309 freezes while it's watched, and it's loose in your office. Keep your eyes on it until we get there!",
           "Watch it", "Call the guards"),
    "ru": ("Орван-309 замирает, пока на него смотрят, и он сейчас у вас в кабинете. Не спускайте с него глаз, пока мы бежим!",
           "Смотреть", "Звать охрану"),
}, r(miniGameToStart=1), r(s=-0.1, m=-0.05, c=-0.05), UniqForPerson=True)
card(231, V, {
    "en": ("Orvan-310 is shy: it only moves when nobody looks. It's in the room with you. Look away until it goes back.",
           "Look away", "Gas the room"),
    "ru": ("Орван-310 стеснительный: двигается, только когда никто не смотрит. Он в комнате с вами. Отвернитесь, пока он не уйдёт.",
           "Отвернуться", "Пустить газ"),
}, r(miniGameToStart=2), r(s=0.05, m=-0.1, rel=[("OrvanScientist", -0.1)]), UniqForPerson=True)
card(232, V, {
    "en": ("I'd like to sleep in Orvan-205's cell tonight. It only dreams when someone sleeps nearby.",
           "Allow it", "Absolutely not"),
    "ru": ("Можно я переночую в камере Орвана-205? Ему снятся сны, только когда рядом кто-то спит.",
           "Разрешить", "Ни в коем случае"),
}, r(s=-0.1, i=0.1), r(s=0.05, i=-0.05, rel=[("OrvanScientist", -0.1)]))
card(233, V, {
    "en": ("Orvan-418 has started to grow. It's beautiful. It will also need a new wing by spring.",
           "Call an architect", "Prune it"),
    "ru": ("Орван-418 начал расти. Он прекрасен. А ещё к весне ему понадобится новое крыло.",
           "Позвать архитектора", "Подрезать"),
}, r(m=-0.15, s=0.1, CharacterToAdd="Architect"), r(s=-0.05, m=0.05, rel=[("OrvanScientist", -0.1)]),
    UniqForGame=True, charactersShouldNotBe=["Architect"])
card(234, V, {
    "en": ("A new anomaly, Director! A pocket watch that runs exactly one minute ahead of its owner's death. May we keep it?",
           "Keep it", "Send it away"),
    "ru": ("Новая аномалия, директор! Карманные часы, которые идут ровно на минуту впереди смерти владельца. Оставим?",
           "Оставить", "Отправить прочь"),
}, r(s=-0.05, i=0.05, cmd=[("AddRandomOrvan", 0)]), r(i=-0.05, s=0.05))
card(235, V, {
    "en": ("The new scanners could map Orvan-777 from the inside. Somebody has to carry one in.",
           "Send a Class D", "Go in myself"),
    "ru": ("Новые сканеры позволят снять карту Орвана-777 изнутри. Кто-то должен занести сканер.",
           "Послать класс D", "Пойти самому"),
}, r(s=-0.05, i=0.1, rel=[("Class_D", -0.1)]), [r(i=0.15, s=0.05), r(deathID=14, chance=15)], progressScale=40)
card(236, V, {
    "en": ("Orvan-600 has asked for a book. It has never asked for anything before. Which book?",
           "A dictionary", "No books"),
    "ru": ("Орван-600 попросил книгу. Он никогда ничего не просил. Какую дать?",
           "Словарь", "Никаких книг"),
}, r(s=-0.05, i=0.05), r(s=0.05, c=0.05, rel=[("OrvanScientist", -0.1)]))
card(237, V, {
    "en": ("The anomalies are quiet tonight. Too quiet. I'd like to run a full check of every cell.",
           "Full check", "Enjoy the quiet"),
    "ru": ("Аномалии сегодня притихли. Слишком притихли. Хочу провести полную проверку всех камер.",
           "Полная проверка", "Наслаждаться тишиной"),
}, r(m=-0.1, s=0.1), r(s=-0.1, m=0.05), addPlayedTime=1)

# ---------------------------------------------------------------- Solider
W = "Solider"
card(300, W, {
    "en": ("The garrison wants new rifles. The old ones jam whenever they're near Orvan-050.",
           "Buy new rifles", "Keep the old ones"),
    "ru": ("Гарнизону нужны новые винтовки. Старые заклинивает рядом с Орваном-050.",
           "Купить новые", "Обойтись старыми"),
}, r(m=-0.15, s=0.1), r(s=-0.1, m=0.05))
card(301, W, {
    "en": ("Sir, the outside patrol saw lights in the woods. Ours or theirs, we can't tell. Engage?",
           "Engage", "Watch and wait"),
    "ru": ("Внешний патруль видел огни в лесу. Наши или чужие, не разобрать. Открывать огонь?",
           "Огонь", "Наблюдать"),
}, r(s=0.05, c=-0.1), r(s=-0.05, c=0.05))
card(302, W, {
    "en": ("The men haven't been home in three months, sir. A week's leave would do wonders.",
           "Grant leave", "Not now"),
    "ru": ("Бойцы три месяца не были дома. Неделя отпуска творила бы чудеса.",
           "Дать отпуск", "Не сейчас"),
}, r(s=-0.1, i=0.05, m=-0.05), r(s=0.05, m=0.05, rel=[("Solider", -0.1)]))
card(303, W, {
    "en": ("Two of our men are selling rations to someone outside the fence. Good money, they say.",
           "Court-martial", "Look away"),
    "ru": ("Двое наших продают пайки кому-то за забором. Говорят, платят хорошо.",
           "Под трибунал", "Закрыть глаза"),
}, r(s=0.05, i=-0.05), r(m=0.05, c=-0.05, eventToAdd=ILLEGAL_TRADE))
card(304, W, {
    "en": ("We could train in the fog Orvan-017 makes. Only soldiers can see through it. Permission, sir?",
           "Permission granted", "Denied"),
    "ru": ("Можно тренироваться в тумане Орвана-017. Сквозь него видят только солдаты. Разрешите?",
           "Разрешаю", "Отставить"),
}, r(s=0.05, c=-0.05), r(s=-0.05, m=0.05))
card(305, W, {
    "en": ("The general wants the garrison under his command, not yours. He arrives tomorrow with his staff.",
           "Give him the garrison", "Stand your ground"),
    "ru": ("Генерал хочет забрать гарнизон под своё командование. Прибывает завтра со штабом.",
           "Отдать гарнизон", "Стоять на своём"),
}, r(i=-0.1, s=0.05), [r(i=0.1, s=-0.05), r(deathID=17, chance=10)], UniqForPerson=True)
card(306, W, {
    "en": ("Our sniper hasn't missed in ten years. Now he says the targets are looking back at him.",
           "Retire him", "Keep him on"),
    "ru": ("Наш снайпер десять лет не промахивался. Теперь говорит, что мишени смотрят на него в ответ.",
           "В отставку", "Пусть служит"),
}, r(s=-0.05, m=-0.05), r(s=0.05, c=-0.05))
card(307, W, {
    "en": ("Digging the new trench, we hit a second fence, older than ours. It has our emblem on it.",
           "Dig it up", "Fill it in"),
    "ru": ("Копали новую траншею и наткнулись на второй забор, старше нашего. На нём наша эмблема.",
           "Откопать", "Засыпать"),
}, r(s=-0.05, c=-0.05, i=0.05), r(c=0.05, m=-0.05))

# ---------------------------------------------------------------- Security
U = "Security"
card(320, U, {
    "en": ("Guard Petrov, level B. The thing in cell 12 asked me when my birthday is. Do I tell it?",
           "Tell it", "Say nothing"),
    "ru": ("Охранник Петров, уровень B. Существо из двенадцатой камеры спросило, когда у меня день рождения. Сказать?",
           "Сказать", "Промолчать"),
}, r(s=-0.05, i=0.05), r(s=0.05, rel=[("Security", -0.05)]))
card(321, U, {
    "en": ("Someone's stealing lunches from the guards' fridge. We think it's Orvan-131. Can we set a trap?",
           "Set a trap", "Buy a lock"),
    "ru": ("Кто-то таскает обеды из холодильника охраны. Думаем, это Орван-131. Можно поставить ловушку?",
           "Поставить ловушку", "Купить замок"),
}, r(s=-0.05, c=-0.05, i=0.05), r(m=-0.05, s=0.05))
card(322, U, {
    "en": ("The cameras on level C show a man in a grey suit who isn't on any roster. He waved at the lens.",
           "Send a patrol", "We saw nothing"),
    "ru": ("Камеры уровня C показывают человека в сером костюме, которого нет ни в одном списке. Он помахал в объектив.",
           "Выслать патруль", "Мы ничего не видели"),
}, r(s=0.05, m=-0.05), r(c=0.05, s=-0.05))
card(323, U, {
    "en": ("Our shifts are twelve hours. Orvan-260 makes every hour feel like two. Shorter shifts?",
           "Shorter shifts", "Twelve is fine"),
    "ru": ("Смена у нас двенадцать часов. Рядом с Орваном-260 каждый час тянется за два. Сократить смены?",
           "Сократить", "Двенадцать нормально"),
}, r(m=-0.1, s=0.05), r(s=-0.05, m=0.05, rel=[("Security", -0.1)]))
card(324, U, {
    "en": ("A visitor at the gate says he's your brother. You have no brother, but he knows your whole childhood.",
           "Let him in", "Turn him away"),
    "ru": ("У ворот посетитель, называет себя вашим братом. Брата у вас нет, но он знает всё ваше детство.",
           "Впустить", "Прогнать"),
}, r(s=-0.1, c=-0.05, i=0.05), r(s=0.05, c=0.05))
card(325, U, {
    "en": ("The guards have started talking to the coffee machine on level 2. It gives good advice. Is that allowed?",
           "Allow it", "Forbid it"),
    "ru": ("Охрана стала разговаривать с кофемашиной на втором уровне. Она даёт дельные советы. Это разрешено?",
           "Разрешить", "Запретить"),
}, r(s=-0.05, i=0.05), r(s=0.05, rel=[("Security", -0.1)]), requiredCardID=req((11, 3)))
card(326, U, {
    "en": ("My partner fell asleep at his post, smiling, and he won't wake up. Orvan-270 is singing again.",
           "Cut its power", "Record the song"),
    "ru": ("Напарник уснул на посту с улыбкой и не просыпается. Орван-270 опять поёт.",
           "Обесточить", "Записать песню"),
}, r(s=0.05, m=-0.1), r(s=-0.1, i=0.05))
card(327, U, {
    "en": ("The guards want body cameras. Good for the records. And for the lawyers.",
           "Buy the cameras", "No cameras"),
    "ru": ("Охрана просит нагрудные камеры. Полезно для отчётности. И для адвокатов.",
           "Купить камеры", "Без камер"),
}, r(m=-0.1, c=-0.05, s=0.05), r(c=0.05, s=-0.05))

# ---------------------------------------------------------------- MisterX
X = "MisterX"
card(340, X, {
    "en": ("Good evening, Director. Don't call security, they won't find me. I have an offer: information for a small favour.",
           "Hear the offer", "Call security"),
    "ru": ("Добрый вечер, директор. Не зовите охрану, меня не найдут. У меня предложение: сведения за небольшую услугу.",
           "Выслушать", "Звать охрану"),
}, r(i=0.1, c=-0.1), r(s=0.05, i=-0.05))
card(341, X, {
    "en": ("Your chief scientist is not who he says he is. Neither am I, but that is beside the point.",
           "Investigate him", "I trust him"),
    "ru": ("Ваш главный учёный не тот, за кого себя выдаёт. Я, впрочем, тоже, но речь не обо мне.",
           "Проверить его", "Я ему доверяю"),
}, r(s=0.05, m=-0.05, rel=[("Gen_Scientist", -0.1)]), r(s=-0.05, i=0.05))
card(342, X, {
    "en": ("I've left something in your desk. Use it when all is lost. Or don't; it's your page in the book.",
           "Take it", "Give it back"),
    "ru": ("Я оставил кое-что у вас в столе. Воспользуйтесь, когда всё пропадёт. Или нет: это ваша страница в книге.",
           "Взять", "Вернуть"),
}, r(s=-0.05, c=-0.05, itemToAdd=ORVAN_204), r(c=0.05, i=-0.05), UniqForPerson=True)
card(343, X, {
    "en": ("Dinner tonight? I know a restaurant that doesn't exist. Excellent soup.",
           "Go to dinner", "Decline"),
    "ru": ("Поужинаем сегодня? Я знаю ресторан, которого не существует. Превосходный суп.",
           "Пойти на ужин", "Отказаться"),
}, [r(i=0.1, c=-0.05), r(deathID=12, chance=10)], r(i=-0.05, s=0.05))
card(344, X, {
    "en": ("The council will audit you next week. I could lose a few files for you. Nobody would notice.",
           "Lose them", "Let them audit"),
    "ru": ("На следующей неделе Совет устроит вам проверку. Я мог бы потерять пару папок. Никто не заметит.",
           "Пусть потеряются", "Пусть проверяют"),
}, r(c=0.1, i=-0.05), r(c=-0.05, i=0.05, m=-0.05))
card(345, X, {
    "en": ("Someone at your site is passing secrets to the people who want the anomalies free. I know who. Do you?",
           "Tell me", "I'll find out"),
    "ru": ("Кто-то на вашей зоне сливает сведения тем, кто хочет освободить аномалии. Я знаю кто. А вы?",
           "Говорите", "Сам узнаю"),
}, r(s=0.1, m=-0.1), r(s=-0.05, c=-0.05, eventToAdd=SERPENTS))
card(346, X, {
    "en": ("We've met before, Director. You don't remember. You were somebody else then.",
           "Who was I?", "Get out"),
    "ru": ("Мы уже встречались, директор. Вы не помните. Тогда вы были кем-то другим.",
           "Кем я был?", "Вон отсюда"),
}, r(c=-0.05, i=0.05), r(s=0.05, i=-0.05), complexLifeScale=40)
card(347, X, {
    "en": ("I can put someone just like you in your chair for a week. Nobody would know. Take a holiday.",
           "Take the holiday", "I'll stay"),
    "ru": ("Могу посадить в ваше кресло кого-нибудь точно такого же на недельку. Никто не узнает. Отдохните.",
           "Уехать в отпуск", "Я останусь"),
}, [r(m=0.05, s=-0.05), r(deathID=22, chance=20)], r(s=0.05, i=-0.05), UniqForPerson=True)

# ---------------------------------------------------------------- characters the roster can gain
AR = "Architect"
card(360, AR, {
    "en": ("Director, the new wing is ready. Well, the drawings are. The budget is about twice what I said.",
           "Pay it", "Build half"),
    "ru": ("Директор, новое крыло готово. Ну, чертежи готовы. Смета примерно вдвое больше, чем я говорил.",
           "Оплатить", "Строить половину"),
}, r(m=-0.2, s=0.1), r(m=-0.05, s=-0.05))
card(361, AR, {
    "en": ("The plans of level B-4 don't match the level. There's a room on the plan with no door. Shall I add one?",
           "Add a door", "Leave the plan"),
    "ru": ("Планы уровня B-4 не совпадают с уровнем. На плане есть комната без двери. Пририсовать дверь?",
           "Добавить дверь", "Не трогать план"),
}, r(c=-0.05, s=-0.05, i=0.05), r(c=0.05, m=-0.05))
card(362, AR, {
    "en": ("I can move the cafeteria next to Orvan-418's wing. Staff will see it grow over lunch. Or I can build a wall.",
           "Move the cafeteria", "Build a wall"),
    "ru": ("Могу перенести столовую к крылу Орвана-418. Персонал будет смотреть, как он растёт, за обедом. Или построю стену.",
           "Перенести столовую", "Построить стену"),
}, r(s=-0.05, i=0.05, m=-0.05), r(s=0.05, m=-0.1))

P = "Psy_Medic"
card(380, P, {
    "en": ("Your evaluation, Director. You answer every question with a decision. Do you ever simply feel things?",
           "Sometimes", "Next question"),
    "ru": ("Ваше обследование, директор. На каждый вопрос вы отвечаете решением. Вы когда-нибудь просто что-то чувствуете?",
           "Иногда", "Следующий вопрос"),
}, r(s=0.05, i=-0.05), r(i=0.05, s=-0.05))
card(381, P, {
    "en": ("Half the guards dream of the same corridor. I'd like to hold group sessions. It isn't cheap.",
           "Hold the sessions", "Sleeping pills"),
    "ru": ("Половине охраны снится один и тот же коридор. Хочу проводить групповые сеансы. Это недёшево.",
           "Проводить сеансы", "Снотворное"),
}, r(m=-0.1, s=0.1), r(m=-0.05, s=-0.05, eventToAdd=INSOMNIA))
card(382, P, {
    "en": ("The Class D have started drawing the same face on their walls. It's yours. Shall I ask them why?",
           "Ask them", "Paint the walls"),
    "ru": ("Класс D начал рисовать на стенах одно и то же лицо. Ваше. Спросить их почему?",
           "Спросить", "Закрасить стены"),
}, r(s=-0.05, i=0.05), r(m=-0.05, c=0.05))

CR = "Cr_Scientist"
card(400, CR, {
    "en": ("I put two anomalies in one room to see what happens. Something happened. Do you want the good news first?",
           "The good news", "Separate them now"),
    "ru": ("Я посадила две аномалии в одну комнату посмотреть, что будет. Кое-что было. Сначала хорошие новости?",
           "Хорошие новости", "Разделить их"),
}, r(i=0.1, s=-0.15), r(s=0.05, m=-0.1))
card(401, CR, {
    "en": ("Give me a week and level C's power and I'll make Orvan-500 twice as strong. Probably.",
           "Take the week", "Absolutely not"),
    "ru": ("Дайте мне неделю и всё питание уровня C, и я сделаю Орван-500 вдвое сильнее. Наверное.",
           "Берите неделю", "Ни за что"),
}, r(s=-0.1, m=0.1), r(i=-0.05, s=0.05, rel=[("Cr_Scientist", -0.1)]), addPlayedTime=1)

Z = "Director_Zone_21"
card(420, Z, {
    "en": ("Colleague! Zone 21 has a spare anomaly and you have a spare budget. Let's trade.",
           "Trade", "No, thank you"),
    "ru": ("Коллега! У Зоны 21 лишняя аномалия, а у вас лишний бюджет. Давайте меняться.",
           "Меняться", "Нет, спасибо"),
}, r(m=0.1, s=-0.1, cmd=[("AddRandomOrvan", 0)]), r(i=-0.05))
card(421, Z, {
    "en": ("The council is asking both of us for a report. Shall we write the same one? Saves time.",
           "Write it together", "Write my own"),
    "ru": ("Совет требует отчёт от нас обоих. Напишем одинаковые? Сэкономим время.",
           "Писать вместе", "Писать свой"),
}, r(i=-0.05, m=0.05, c=-0.05), r(i=0.05, m=-0.05))

SA = "Sanders"
card(450, SA, {
    "en": ("Mr Sanders, freelance press. I'm not here to expose you, Director. I'm here to write your side of the story.",
           "Give an interview", "Show him out"),
    "ru": ("Мистер Сандерс, независимая пресса. Я не разоблачать вас пришёл, директор. Я хочу написать вашу версию.",
           "Дать интервью", "Выпроводить"),
}, r(c=-0.15, i=0.1), r(c=0.05, i=-0.05))
card(451, SA, {
    "en": ("My editor wants a photo of anything. Anything at all. One blurry picture and I'll leave you alone for a month.",
           "Give a blurry one", "No photos"),
    "ru": ("Редактор требует фото чего угодно. Хоть чего-нибудь. Одна размытая карточка, и я оставлю вас на месяц.",
           "Дать размытое фото", "Никаких фото"),
}, r(c=-0.05, s=0.05), r(c=0.05, s=-0.05, rel=[("Sanders", -0.1)]))

O11 = "O5_11"
card(460, O11, {
    "en": ("I am the council member who took an interest in you. The others don't know I'm here. Keep it that way.",
           "Of course", "Why me?"),
    "ru": ("Я тот член Совета, который заинтересовался вами. Остальные не знают, что я здесь. Пусть так и будет.",
           "Разумеется", "Почему я?"),
}, r(i=0.1, c=0.05, s=-0.05), r(i=-0.05, c=-0.05))
card(461, O11, {
    "en": ("The council will vote on closing your site next month. I have one vote. What would you give for it?",
           "A share of the budget", "Nothing"),
    "ru": ("В следующем месяце Совет будет голосовать о закрытии вашей зоны. У меня один голос. Что вы за него дадите?",
           "Долю бюджета", "Ничего"),
}, r(m=-0.15, i=0.15), r(i=-0.1, c=0.05))
