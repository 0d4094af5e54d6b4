-- Times are seconds since 1970. A text in two languages has the columns <name>_en and <name>_vi.

-- One row.
CREATE TABLE settings (
    starting_coins INTEGER NOT NULL,
    daily_coins INTEGER NOT NULL,
    advert_coins INTEGER NOT NULL,
    sale_percent INTEGER NOT NULL, -- 100 is no bonus
    cup INTEGER NOT NULL REFERENCES competitions, -- the one that the rounds belong to
    hot_match INTEGER NOT NULL REFERENCES matches,
    practice_player INTEGER NOT NULL REFERENCES players
);

CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    username TEXT NOT NULL COLLATE NOCASE,
    password_hash TEXT,
    social_id TEXT UNIQUE,
    coins INTEGER NOT NULL CHECK (coins >= 0),
    phone TEXT NOT NULL DEFAULT '',
    share_code TEXT NOT NULL DEFAULT (hex(randomblob(3))),
    rewarded_on TEXT, -- the local date of the last daily reward
    welcomed INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX login_names ON players (username) WHERE social_id IS NULL;

CREATE TABLE devices (id TEXT PRIMARY KEY, push_token TEXT NOT NULL);

-- A category (no category_id) either holds leagues or is a league itself.
CREATE TABLE competitions (
    id INTEGER PRIMARY KEY,
    category_id INTEGER REFERENCES competitions,
    is_league INTEGER NOT NULL,
    picture TEXT NOT NULL,
    name_en TEXT NOT NULL,
    name_vi TEXT NOT NULL
);

CREATE TABLE rounds (
    id INTEGER PRIMARY KEY,
    type INTEGER NOT NULL, -- the game puts "Table" before the name of 0, "Round" before 1 and 2
    name_en TEXT NOT NULL,
    name_vi TEXT NOT NULL
);

CREATE TABLE teams (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    picture TEXT GENERATED ALWAYS AS (lower(replace(name, ' ', '-'))),
    strength INTEGER NOT NULL,
    founded INTEGER NOT NULL,
    ground TEXT NOT NULL,
    about_en TEXT NOT NULL,
    about_vi TEXT NOT NULL
);

-- A match is open for bets until it has goals. Odds are decimal, and kept as they are shown.
CREATE TABLE matches (
    id INTEGER PRIMARY KEY,
    league_id INTEGER NOT NULL REFERENCES competitions,
    round_id INTEGER REFERENCES rounds,
    home_id INTEGER NOT NULL REFERENCES teams,
    away_id INTEGER NOT NULL REFERENCES teams,
    kick_off INTEGER NOT NULL,
    home_goals INTEGER,
    away_goals INTEGER,
    home_odds TEXT NOT NULL,
    draw_odds TEXT NOT NULL,
    away_odds TEXT NOT NULL,
    handicap REAL NOT NULL, -- the goals that the home team gives; below 0 it gets them
    home_handicap_odds TEXT NOT NULL,
    away_handicap_odds TEXT NOT NULL,
    goal_line NUMERIC NOT NULL,
    over_odds TEXT NOT NULL,
    under_odds TEXT NOT NULL
);

-- Knock-out matches whose teams are not known yet.
CREATE TABLE pairings (
    round_id INTEGER NOT NULL REFERENCES rounds,
    kick_off INTEGER NOT NULL,
    title_en TEXT NOT NULL,
    title_vi TEXT NOT NULL
);

-- In the order of the game's seven odds buttons.
CREATE TABLE outcomes (id INTEGER PRIMARY KEY, name_en TEXT NOT NULL, name_vi TEXT NOT NULL);
INSERT INTO outcomes VALUES
    (0, 'Home win', 'Chủ thắng'), (1, 'Draw', 'Hoà'), (2, 'Guest win', 'Khách thắng'),
    (3, 'Home', 'Chủ'), (4, 'Guest', 'Khách'), (5, 'Over', 'Tài'), (6, 'Under', 'Xỉu');

CREATE TABLE bets (
    id INTEGER PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players,
    match_id INTEGER NOT NULL REFERENCES matches,
    outcome INTEGER NOT NULL REFERENCES outcomes,
    stake INTEGER NOT NULL,
    placed_at INTEGER NOT NULL DEFAULT (unixepoch()),
    status INTEGER NOT NULL DEFAULT 0, -- 0 waiting, 1 won, 2 drawn, 3 lost
    payout INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX bets_of_player ON bets (player_id);

CREATE TABLE comments (
    id INTEGER PRIMARY KEY,
    match_id INTEGER NOT NULL REFERENCES matches,
    player_id INTEGER NOT NULL REFERENCES players,
    content TEXT NOT NULL
);

CREATE TABLE notifications (
    id INTEGER PRIMARY KEY,
    message_en TEXT NOT NULL,
    message_vi TEXT NOT NULL
);

CREATE TABLE offers (
    id INTEGER PRIMARY KEY,
    coins INTEGER NOT NULL,
    picture TEXT NOT NULL,
    poster TEXT, -- the interstitial's picture
    name_en TEXT NOT NULL,
    name_vi TEXT NOT NULL
);

CREATE TABLE installs (
    player_id INTEGER NOT NULL REFERENCES players,
    offer_id INTEGER NOT NULL REFERENCES offers,
    PRIMARY KEY (player_id, offer_id)
);

-- The coins of packages and cards are before the sale.
CREATE TABLE sms_packages (number INTEGER NOT NULL, syntax TEXT NOT NULL, coins INTEGER NOT NULL);
CREATE TABLE cards (serial TEXT NOT NULL, code TEXT NOT NULL, coins INTEGER NOT NULL);

-- Both by the game's transaction id.
CREATE TABLE top_ups (
    id TEXT PRIMARY KEY,
    state TEXT NOT NULL CHECK (state IN ('pending', 'paid', 'failed')),
    coins INTEGER NOT NULL
);
CREATE TABLE credits (
    id TEXT PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players,
    coins INTEGER NOT NULL
);

-- The views hold the texts as the game shows them; a time takes two short lines.
CREATE VIEW match_cards AS
SELECT matches.*,
       home.name AS home, home.picture AS home_picture, home.ground,
       away.name AS away, away.picture AS away_picture,
       league.name_en AS league_en, league.name_vi AS league_vi,
       home.name || ' vs ' || away.name AS title,
       home_goals IS NULL AS is_open,
       home_goals || ' : ' || away_goals AS score,
       printf('%g:%g', max(0, -handicap), max(0, handicap)) AS head_starts,
       strftime('%H:%M' || char(10) || '%d/%m', kick_off, 'unixepoch', 'localtime') AS start
FROM matches
JOIN teams home ON home.id = home_id
JOIN teams away ON away.id = away_id
JOIN competitions league ON league.id = league_id;

CREATE VIEW fixtures AS
SELECT round_id, kick_off, title AS title_en, title AS title_vi, home_picture, away_picture, score,
       start
FROM match_cards
UNION ALL
SELECT round_id, kick_off, title_en, title_vi, NULL, NULL, NULL,
       strftime('%H:%M' || char(10) || '%d/%m', kick_off, 'unixepoch', 'localtime')
FROM pairings;

CREATE VIEW bet_slips AS
SELECT bets.*, name_en, name_vi, title, home_picture, away_picture, start,
       strftime('%H:%M' || char(10) || '%d/%m/%Y', placed_at, 'unixepoch', 'localtime') AS placed,
       CASE outcome
           WHEN 0 THEN home_odds WHEN 1 THEN draw_odds WHEN 2 THEN away_odds
           WHEN 3 THEN home_handicap_odds WHEN 4 THEN away_handicap_odds
           WHEN 5 THEN over_odds WHEN 6 THEN under_odds
       END AS odds,
       CASE
           WHEN outcome IN (5, 6) THEN goal_line
           WHEN outcome IN (3, 4) THEN
               iif(handicap = 0, 0, printf('%+g', iif(outcome = 3, -handicap, handicap)))
       END AS line
FROM bets
JOIN outcomes ON outcomes.id = outcome
JOIN match_cards ON match_cards.id = match_id;
