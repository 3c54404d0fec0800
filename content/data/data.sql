-- The tables of a new save, and the starting values that do not depend on master data (initNewGameData writes the
-- rest). This script runs once, when the save is made.

-- Named values. A 64-bit number takes two rows: its billions under DBKeyBigSegment_KEY and the rest under
-- DBKeySmallSegment_KEY.
CREATE TABLE system_data       (key TEXT PRIMARY KEY NOT NULL, value_int INTEGER, value_str TEXT);
CREATE TABLE user_data         (key TEXT PRIMARY KEY NOT NULL, value_int INTEGER, value_str TEXT);
CREATE TABLE bramfin_data      (key TEXT PRIMARY KEY NOT NULL, value_int INTEGER, value_str TEXT);
CREATE TABLE extra_league_data (key TEXT PRIMARY KEY NOT NULL, value_int INTEGER, value_str TEXT);
CREATE TABLE time_data         (key TEXT PRIMARY KEY NOT NULL, value_int INTEGER, value_str TEXT);
CREATE TABLE new_flags         (key TEXT PRIMARY KEY NOT NULL, value_int INTEGER, value_str TEXT);

-- What the player owns or has met, by the id of its master record. No row means none.
CREATE TABLE foods            (type_id INTEGER PRIMARY KEY, level INTEGER NOT NULL DEFAULT 0);
CREATE TABLE trainings        (type_id INTEGER PRIMARY KEY, level INTEGER NOT NULL DEFAULT 0);
CREATE TABLE fields           (type_id INTEGER PRIMARY KEY, level INTEGER NOT NULL DEFAULT 0);
CREATE TABLE support_zelkies  (type_id INTEGER PRIMARY KEY, level INTEGER NOT NULL DEFAULT 0);
CREATE TABLE decorations      (type_id INTEGER PRIMARY KEY, level INTEGER NOT NULL DEFAULT 0,
                               place_id INTEGER NOT NULL DEFAULT 0);
CREATE TABLE consumable_items (type_id INTEGER PRIMARY KEY, own_num INTEGER NOT NULL DEFAULT 0);
CREATE TABLE patterns         (type_id INTEGER PRIMARY KEY, count INTEGER NOT NULL DEFAULT 0);
CREATE TABLE random_events    (type_id INTEGER PRIMARY KEY, count INTEGER NOT NULL DEFAULT 0);
CREATE TABLE home_foods       (type_id INTEGER PRIMARY KEY, num INTEGER NOT NULL DEFAULT 0);

CREATE TABLE achievement (
    key                 TEXT PRIMARY KEY NOT NULL,
    value               INTEGER NOT NULL DEFAULT 0,
    achieved_count      INTEGER NOT NULL DEFAULT 0,
    last_achieved_count INTEGER NOT NULL DEFAULT -1
);

CREATE TABLE victory_bramfin_data (
    name        TEXT NOT NULL,
    generation  INTEGER NOT NULL,
    gender      INTEGER NOT NULL,
    pattern_id  INTEGER NOT NULL,
    jump_height INTEGER NOT NULL,
    growth_type INTEGER NOT NULL,
    league_id   INTEGER NOT NULL
);

CREATE TABLE retire_bramfin_data (
    name       TEXT NOT NULL,
    generation INTEGER NOT NULL,
    gender     INTEGER NOT NULL,
    pattern_id INTEGER NOT NULL,
    power      TEXT NOT NULL
);

-- One row for each purchase in the store, and one for each gift from the support desk.
CREATE TABLE iap_log (
    product_id     TEXT NOT NULL,
    transaction_id TEXT NOT NULL,
    is_used        INTEGER NOT NULL DEFAULT 0,
    is_valid       INTEGER NOT NULL DEFAULT 0,
    is_disabled    INTEGER NOT NULL DEFAULT 0,
    os_type        TEXT NOT NULL DEFAULT '',
    country_code   TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (product_id, transaction_id)
);

CREATE TABLE item_support_log (sort_key TEXT PRIMARY KEY NOT NULL, status INTEGER NOT NULL DEFAULT 0);

INSERT INTO system_data (key, value_str) VALUES ('database_version', '1');

-- -1 is "no language picked"; a missing row would read as English.
INSERT INTO system_data (key, value_int) VALUES ('language_type', -1);

INSERT INTO user_data (key, value_int) VALUES
    ('league_id', 1),
    ('background_id', 1),
    ('stamina', 3),
    ('conmetition_point', 1),
    ('current_ticket_item', 1);

INSERT INTO bramfin_data (key, value_int) VALUES
    ('generation', 1),
    ('gender', 1),
    ('pattern_id', 1),
    ('competition_id', 1),
    ('eat_count', 0),
    ('DBKeyBigSegment_power_diff_for_gage_animation', 0),
    ('DBKeySmallSegment_power_diff_for_gage_animation', 0);

INSERT INTO foods (type_id, level) VALUES (1, 1);
INSERT INTO trainings (type_id, level) VALUES (1, 1), (2, 1);
INSERT INTO fields (type_id, level) VALUES (1, 1);
