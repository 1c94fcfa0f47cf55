-- The player file: progress, comments, the user row and furniture.
-- The "gold" column of User is added by the game's first start.
CREATE TABLE LevelStats (
  level_id INTEGER PRIMARY KEY NOT NULL,
  unlocked INTEGER,
  solved INTEGER,
  solution_unlocked INTEGER,
  p1 INTEGER,
  p2 INTEGER,
  p3 INTEGER,
  time_spent INTEGER,
  restarts INTEGER,
  solved_times INTEGER,
  stars INTEGER,
  uploaded INTEGER
);

CREATE TABLE LevelFeedback (
  id INTEGER PRIMARY KEY NOT NULL,
  user_id INTEGER,
  leveL_id INTEGER,
  comment TEXT,
  date TEXT,
  from_username TEXT,
  unread INTEGER
);

CREATE TABLE User (
  id INTEGER PRIMARY KEY NOT NULL,
  stars INTEGER,
  CavesUnlocked INTEGER,
  HappinessMeterValue INTEGER,
  Furnituredetails TEXT,
  coins INTEGER,
  isCompensated INTEGER
);

CREATE TABLE Furniture (
  ID INTEGER NOT NULL,
  CaveID INTEGER NOT NULL,
  Category INTEGER,
  PurchasedCache TEXT,
  PRIMARY KEY (ID, CaveID)
);

CREATE TABLE Version (
  name TEXT PRIMARY KEY NOT NULL,
  last_change TEXT
);
