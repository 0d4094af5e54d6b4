-- The world at first start. Every club, player and app in it is invented.

INSERT INTO competitions VALUES
    (1, NULL, 1, 'meridian-cup', 'Meridian Cup', 'Cúp Meridian'),
    (2, NULL, 0, 'national-leagues', 'National leagues', 'Giải quốc gia'),
    (3, NULL, 1, 'friendlies', 'Friendlies', 'Giao hữu'),
    (4, NULL, 0, 'youth', 'Youth football', 'Bóng đá trẻ'),
    (21, 2, 1, 'coast-league', 'Coast League', 'Giải Duyên Hải'),
    (22, 2, 1, 'upland-league', 'Upland League', 'Giải Cao Nguyên'),
    (23, 2, 1, 'winter-league', 'Winter League', 'Giải Mùa Đông');

-- The fixtures screen does not scroll: it has room for six groups and four rounds.
INSERT INTO rounds VALUES
    (1, 0, 'A', 'A'), (2, 0, 'B', 'B'), (3, 0, 'C', 'C'), (4, 0, 'D', 'D'),
    (5, 1, '1/4', '1/4'), (6, 3, 'Semi-finals', 'Bán kết'), (7, 3, 'Third place', 'Hạng ba'),
    (8, 3, 'Final', 'Chung kết');

-- A list row has room for two words of eight letters.
INSERT INTO teams VALUES
    (1, 'Port Ember', 5, 1921, 'Furnace Park',
     'The cup holders press from the first whistle and seldom let a lead go.',
     'Đương kim vô địch gây sức ép ngay từ phút đầu và hiếm khi đánh rơi lợi thế.'),
    (2, 'Lotus Bay', 4, 1954, 'Petal Arena',
     'Short passes, quick feet & the loudest drums on the coast.',
     'Chuyền ngắn, chân nhanh & tiếng trống cổ vũ vang nhất vùng biển.'),
    (3, 'Azure Cove', 3, 1968, 'Tidewater Field',
     'A patient side that does its scoring late.', 'Đội bóng kiên nhẫn, hay ghi bàn muộn.'),
    (4, 'Coral Point', 2, 1977, 'The Old Anchorage',
     'Founded by harbour pilots, and still hard to get past at home.',
     'Do các hoa tiêu lập nên, đến nay vẫn khó bị đánh bại trên sân nhà.'),
    (5, 'Gull Haven', 2, 1983, 'Windward Road',
     'Two flying wingers and a fondness for upsets.', 'Đôi cánh tốc độ và hay tạo bất ngờ.'),
    (6, 'Saltmere', 1, 1999, 'Saltpan Lane',
     'The smallest club in the cup fields only local players.',
     'Đội bóng nhỏ nhất giải chỉ dùng cầu thủ địa phương.'),
    (7, 'Star Wharf', 4, 1936, 'Lantern Stadium',
     'The best defence on the coast, and old rivals of Lotus Bay.',
     'Hàng thủ tốt nhất vùng biển, kình địch lâu năm của Lotus Bay.'),
    (8, 'Moon Delta', 3, 1962, 'Crescent Bowl',
     'Their evening matches are never short of goals.',
     'Các trận đấu buổi tối của họ chưa bao giờ thiếu bàn thắng.'),
    (9, 'Ironvale', 5, 1908, 'Cogwheel Ground',
     'Tall, tireless and feared at every corner kick.',
     'Cao lớn, bền bỉ và đáng sợ trong mọi quả phạt góc.'),
    (10, 'Pine Ridge', 3, 1947, 'Timberline Park',
     'A young team, most of it from the club''s own school.',
     'Đội hình trẻ, phần lớn trưởng thành từ lò đào tạo của câu lạc bộ.'),
    (11, 'Storm Peak', 4, 1959, 'Cloudburst Arena',
     'Nobody breaks faster from their own box.', 'Không đội nào phản công nhanh hơn họ.'),
    (12, 'Foxmoor', 3, 1929, 'Heather Den',
     'Cunning at free kicks and happy with a draw.', 'Tinh quái khi đá phạt, sẵn sàng thủ hoà.'),
    (13, 'Oakspire', 2, 1912, 'Acorn Meadow',
     'An old name on its way back after ten lean years.',
     'Tên tuổi lâu đời đang trở lại sau mười năm sa sút.'),
    (14, 'Sun Mesa', 2, 1988, 'High Noon Field',
     'They attack with everyone, whatever the score.', 'Luôn tấn công tổng lực, bất kể tỉ số.'),
    (15, 'Frostby', 1, 1994, 'Glacier End',
     'Newcomers from the far north, in their first cup.',
     'Tân binh từ phương bắc, lần đầu dự cúp.'),
    (16, 'Crown Tor', 4, 1903, 'Citadel Green',
     'The oldest club in the land keeps the ball and waits.',
     'Câu lạc bộ lâu đời nhất, giỏi giữ bóng và chờ thời cơ.');

-- Days count from the first start.
CREATE TEMP TABLE calendar (league, round, home, away, day, time, home_goals, away_goals);
INSERT INTO calendar VALUES
    (1, 5, 2, 7, 1, '20:00', NULL, NULL), (1, 5, 1, 3, 2, '17:30', NULL, NULL),
    (1, 5, 9, 10, 2, '20:00', NULL, NULL), (1, 5, 16, 11, 3, '20:00', NULL, NULL),
    (21, NULL, 3, 2, 5, '15:00', NULL, NULL), (21, NULL, 8, 1, 5, '17:30', NULL, NULL),
    (21, NULL, 4, 5, 6, '15:00', NULL, NULL), (21, NULL, 7, 6, 6, '19:30', NULL, NULL),
    (21, NULL, 1, 7, 12, '17:30', NULL, NULL), (21, NULL, 2, 4, 12, '19:30', NULL, NULL),
    (21, NULL, 5, 8, 13, '15:00', NULL, NULL), (21, NULL, 6, 3, 13, '17:30', NULL, NULL),
    (22, NULL, 11, 9, 6, '16:00', NULL, NULL), (22, NULL, 10, 12, 6, '18:30', NULL, NULL),
    (22, NULL, 15, 16, 7, '16:00', NULL, NULL), (22, NULL, 13, 14, 7, '18:30', NULL, NULL),
    (3, NULL, 8, 13, 2, '14:00', NULL, NULL), (3, NULL, 12, 6, 3, '14:00', NULL, NULL),

    (1, 1, 1, 15, -13, '17:30', 3, 0), (1, 1, 10, 4, -13, '20:00', 1, 1),
    (1, 1, 1, 10, -9, '17:30', 2, 1), (1, 1, 4, 15, -9, '20:00', 0, 0),
    (1, 1, 4, 1, -5, '17:30', 1, 2), (1, 1, 15, 10, -5, '20:00', 0, 2),
    (1, 2, 9, 6, -12, '17:30', 4, 1), (1, 2, 3, 13, -12, '20:00', 2, 0),
    (1, 2, 9, 3, -8, '17:30', 1, 1), (1, 2, 13, 6, -8, '20:00', 1, 0),
    (1, 2, 13, 9, -4, '17:30', 0, 2), (1, 2, 6, 3, -4, '20:00', 2, 2),
    (1, 3, 2, 14, -11, '17:30', 2, 0), (1, 3, 11, 5, -11, '20:00', 0, 1),
    (1, 3, 2, 11, -7, '17:30', 2, 2), (1, 3, 5, 14, -7, '20:00', 1, 2),
    (1, 3, 5, 2, -3, '17:30', 0, 1), (1, 3, 14, 11, -3, '20:00', 1, 3),
    (1, 4, 7, 12, -10, '17:30', 1, 0), (1, 4, 16, 8, -10, '20:00', 3, 2),
    (1, 4, 7, 16, -6, '17:30', 0, 1), (1, 4, 8, 12, -6, '20:00', 1, 1),
    (1, 4, 8, 7, -2, '17:30', 1, 2), (1, 4, 12, 16, -2, '20:00', 0, 0),
    (21, NULL, 1, 2, -17, '17:30', 1, 1), (21, NULL, 5, 7, -17, '19:30', 0, 2),
    (21, NULL, 3, 4, -16, '15:00', 2, 1), (21, NULL, 6, 8, -16, '17:30', 1, 3),
    (22, NULL, 9, 16, -17, '16:00', 2, 0), (22, NULL, 12, 11, -17, '18:30', 1, 1),
    (22, NULL, 14, 10, -16, '16:00', 2, 3), (22, NULL, 13, 15, -16, '18:30', 1, 0),
    (3, NULL, 4, 14, -1, '14:00', 2, 2);

INSERT INTO pairings
SELECT column1, unixepoch(date('now', 'localtime', column2 || ' days') || ' 20:00', 'utc'),
       column3, column4
FROM (VALUES (6, 9, 'Winner QF 1 vs Winner QF 2', 'Thắng TK 1 vs Thắng TK 2'),
             (6, 10, 'Winner QF 3 vs Winner QF 4', 'Thắng TK 3 vs Thắng TK 4'),
             (7, 15, 'Loser SF 1 vs Loser SF 2', 'Thua BK 1 vs Thua BK 2'),
             (8, 16, 'Winner SF 1 vs Winner SF 2', 'Thắng BK 1 vs Thắng BK 2'));

-- The odds follow from how much stronger the home team is; the goal lines take turns.
WITH prices (gap, home_odds, draw_odds, away_odds, handicap, on_home, on_away) AS (VALUES
         (-4, '11.00', '5.75', '1.25', -1.75, '1.93', '1.91'),
         (-3, '7.00', '4.40', '1.44', -1.25, '1.87', '1.97'),
         (-2, '4.60', '3.70', '1.73', -0.75, '1.89', '1.95'),
         (-1, '3.20', '3.25', '2.25', -0.25, '1.90', '1.94'),
         (0, '2.55', '3.20', '2.75', 0, '1.85', '1.99'),
         (1, '1.95', '3.40', '3.90', 0.5, '1.95', '1.89'),
         (2, '1.55', '4.00', '5.80', 1, '1.96', '1.88'),
         (3, '1.30', '5.25', '9.50', 1.5, '1.90', '1.94'),
         (4, '1.17', '7.00', '15.00', 2, '1.86', '1.98')),
     totals (turn, goal_line, over_odds, under_odds) AS (VALUES
         (0, 2, '1.82', '2.02'), (1, 2.5, '1.98', '1.86'), (2, 2.75, '1.91', '1.93'),
         (3, 3, '2.04', '1.80'), (4, 2.25, '1.88', '1.96'))
INSERT INTO matches
SELECT 1000 + calendar.rowid, league, round, home, away,
       unixepoch(date('now', 'localtime', day || ' days') || ' ' || time, 'utc'),
       home_goals, away_goals, home_odds, draw_odds, away_odds, handicap, on_home, on_away,
       goal_line, over_odds, under_odds
FROM calendar
JOIN teams hosts ON hosts.id = home
JOIN teams guests ON guests.id = away
JOIN prices ON gap = hosts.strength - guests.strength
JOIN totals ON turn = calendar.rowid % 5;
DROP TABLE calendar;

-- The server gives the practice account its password. Nobody can log in to the others by name.
INSERT INTO players (id, username, coins) VALUES (1, 'practice', 500000);
INSERT INTO players (id, username, social_id, coins)
SELECT 2 + key, value, iif(key % 4 = 3, NULL, 7000 + key), 9000000 / (3 + key * 17 % 46)
FROM json_each('[
    "Vua Phá Lưới", "NutmegNinja", "Sóc Nâu", "offside_owl", "Mèo Đi Hia", "TopCorner",
    "Cá Chép Vàng", "late_winner", "Gió Mùa", "CleanSheet", "Trà Đá FC", "false_nine",
    "Hổ Con 88", "BackPost", "Mưa Bàn Thắng", "the_gaffer", "Bánh Mì Nóng", "VolleyMolly",
    "Rồng Xanh", "park_the_bus", "Cú Đêm", "ExtraTime", "Thủ Môn Bay", "long_ball",
    "Sao Biển", "HatTrickHero", "Cà Phê Sữa", "super_sub", "Đom Đóm", "WingWizard",
    "Chân Gỗ", "box_to_box", "Lá Vàng Rơi", "CrossbarKing", "Tre Làng", "half_volley",
    "Én Nhỏ", "DerbyDay", "Phở Tái", "one_two", "Gấu Trúc", "SweeperKeeper", "Diều Giấy",
    "away_end", "Nắng Sớm", "GoldenBoot"]');

-- Everybody has bet on most of the finished matches and a few open ones, oldest bet first.
INSERT INTO bets (player_id, match_id, outcome, stake, placed_at)
SELECT players.id, matches.id, (players.id * 3 + matches.id * (1 + players.id % 5)) % 7,
       (1 + (players.id + matches.id * 7) % 10) * 500 * max(1, coins / 150000),
       min(kick_off, unixepoch()) - 1800 - (players.id * 911 + matches.id * 1733) % 20000 AS placed
FROM players, matches
WHERE iif(home_goals IS NULL, (players.id + matches.id) % 8 = 0,
          (players.id * 5 + matches.id) % 9 > players.id % 4)
ORDER BY placed;

-- The margin is by how many goals a bet beat its line; a quarter of one wins or loses half.
WITH margins AS (
    SELECT bet_slips.id, odds,
           CASE outcome
               WHEN 0 THEN iif(home_goals > away_goals, 1, -1)
               WHEN 1 THEN iif(home_goals = away_goals, 1, -1)
               WHEN 2 THEN iif(home_goals < away_goals, 1, -1)
               WHEN 3 THEN home_goals - away_goals - handicap
               WHEN 4 THEN away_goals - home_goals + handicap
               WHEN 5 THEN home_goals + away_goals - goal_line
               WHEN 6 THEN goal_line - home_goals - away_goals
           END AS margin
    FROM bet_slips JOIN matches ON matches.id = match_id
    WHERE home_goals IS NOT NULL)
UPDATE bets
SET status = CASE WHEN margin > 0 THEN 1 WHEN margin = 0 THEN 2 ELSE 3 END,
    payout = round(stake * (1 + min(1, 2 * abs(margin)) * iif(margin > 0, odds - 1, -1)))
FROM margins WHERE margins.id = bets.id;

UPDATE players SET coins = coins + (SELECT sum(payout - stake) FROM bets WHERE player_id = players.id);

INSERT INTO settings VALUES (100000, 5000, 2000, 120, 1, 1001, 1);

-- The hot match gets all of these; the other open matches get up to three.
WITH remarks AS (SELECT key, value FROM json_each('[
    "Been waiting all week for this one.", "Trận này chắc chắn hấp dẫn!",
    "Home side by a single goal, I reckon.", "Tôi chọn cửa khách, phong độ đang tốt.",
    "This has a draw written all over it.", "Hàng thủ hai bên đều chắc, xỉu thôi.",
    "Over for me. Neither keeper looks settled.", "Ai đi xem trực tiếp không?",
    "The handicap looks generous.", "Hiệp một hoà, hiệp hai mới có bàn thắng.",
    "Whoever scores first wins it.", "Kèo này khó quá, xin ý kiến mọi người.",
    "Rain is forecast, so expect long shots.", "Chủ nhà có khán giả tiếp sức.",
    "I lost on these two last time. Not again!", "Dự đoán 2-1, bàn thắng phút cuối.",
    "Midfield will decide it: if the visitors get time on the ball they will pick that defence apart, and if they do not it will be a long evening for them.",
    "Đặt ít cho vui thôi anh em.", "A red card would not surprise me.",
    "Tiền đạo đội khách vừa bình phục chấn thương.", "Daily coins are going straight on this.",
    "Chúc mọi người may mắn!", "Heart says home, head says away.", "Mong có thật nhiều bàn thắng.",
    "Match of the round, no question."]'))
INSERT INTO comments (match_id, player_id, content)
SELECT matches.id, 2 + (key * 7 + matches.id) % 46, value
FROM matches, remarks, settings
WHERE matches.id = hot_match
   OR (home_goals IS NULL AND matches.id % 6 != 0 AND (key + matches.id) % 11 = 0)
ORDER BY key;

INSERT INTO notifications (message_en, message_vi) VALUES
    ('The Meridian Cup quarter-finals are open for bets.',
     'Vòng tứ kết Cúp Meridian đã mở đặt cược.'),
    ('Sale: every top-up gives 20% more coins.', 'Khuyến mãi: nạp tiền được thêm 20% coin.'),
    ('Your daily reward is waiting on the Tournament tab.',
     'Phần thưởng hàng ngày đang chờ bạn ở mục Giải đấu.'),
    ('You are playing on a local server. Its clubs and players are invented, no real money '
     || 'changes hands, and its matches are never played, so new bets stay waiting.',
     'Bạn đang chơi trên máy chủ cục bộ. Các đội bóng và người chơi đều là giả tưởng, không có '
     || 'tiền thật, và các trận đấu không diễn ra nên cược mới luôn ở trạng thái chờ.');

INSERT INTO offers VALUES
    (1, 20000, 'penalty-parade', 'penalty-parade-poster', 'Penalty Parade', 'Vua Sút Phạt Đền'),
    (2, 15000, 'lotus-tiles', NULL, 'Lotus Tiles', 'Xếp Hình Hoa Sen'),
    (3, 10000, 'fox-trot-run', NULL, 'Fox Trot Run', 'Cáo Con Chạy Đua'),
    (4, 5000, 'pitch-weather', NULL, 'Pitch Weather', 'Thời Tiết Sân Cỏ');

INSERT INTO sms_packages VALUES (8610, 'KICK10', 100000), (8715, 'KICK15', 150000);
INSERT INTO cards VALUES ('11112222', '123456789', 500000);
