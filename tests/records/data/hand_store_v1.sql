PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE players(
         id INTEGER PRIMARY KEY,
         name TEXT NOT NULL,
         registered INTEGER NOT NULL);
INSERT INTO players VALUES(1,'ANN',0);
INSERT INTO players VALUES(2,'ANN',1500);
CREATE TABLE visits(
         id INTEGER PRIMARY KEY,
         player INTEGER NOT NULL REFERENCES players(id),
         started INTEGER NOT NULL);
INSERT INTO visits VALUES(1,1,900);
INSERT INTO visits VALUES(2,2,1600);
CREATE TABLE rounds(
         id INTEGER PRIMARY KEY,
         visit INTEGER NOT NULL REFERENCES visits(id),
         match INTEGER NOT NULL,
         number INTEGER NOT NULL,
         time INTEGER NOT NULL,
         seed INTEGER NOT NULL,
         ante INTEGER NOT NULL,
         player_hole TEXT NOT NULL,
         computer_hole TEXT NOT NULL,
         computer_hole_seen INTEGER NOT NULL,
         result TEXT NOT NULL,
         said TEXT NOT NULL,
         said_form TEXT NOT NULL,
         said_values TEXT NOT NULL,
         computer_hand TEXT,
         computer_category INTEGER,
         computer_ranks TEXT,
         player_hand TEXT,
         player_category INTEGER,
         player_ranks TEXT,
         pot INTEGER NOT NULL,
         computer_money INTEGER NOT NULL,
         player_money INTEGER NOT NULL,
         UNIQUE(visit, match, number));
INSERT INTO rounds VALUES(1,1,1,1,1000,4000000000,5,'Ah','Td',1,'player wins',replace('哎唷，可惜\r𠍾面 $100 都歸你','\r',char(13)),replace('哎唷，可惜\r𠍾面 $%1 都歸你','\r',char(13)),'100','All Singles K 10 9 5 3',1,'13 10 9 5 3','Pair K K A 2 4',2,'13 13 14 2 4',100,9955,10045);
INSERT INTO rounds VALUES(2,2,1,1,2000,4000000000,5,'Ah','Td',0,'player folded',replace('哎唷，可惜\r𠍾面 $100 都歸你','\r',char(13)),replace('哎唷，可惜\r𠍾面 $%1 都歸你','\r',char(13)),'100',NULL,NULL,NULL,NULL,NULL,NULL,100,9955,10045);
CREATE TABLE streets(
         round INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE,
         number INTEGER NOT NULL,
         computer_up TEXT NOT NULL,
         player_up TEXT NOT NULL,
         PRIMARY KEY(round, number)) WITHOUT ROWID;
INSERT INTO streets VALUES(1,1,'9c','2s');
INSERT INTO streets VALUES(1,2,'Kc','Ks');
INSERT INTO streets VALUES(2,1,'9c','2s');
INSERT INTO streets VALUES(2,2,'Kc','Ks');
CREATE TABLE actions(
         round INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE,
         seq INTEGER NOT NULL,
         street INTEGER NOT NULL,
         side TEXT NOT NULL,
         kind TEXT NOT NULL,
         amount INTEGER NOT NULL,
         said TEXT NOT NULL,
         said_form TEXT NOT NULL,
         said_values TEXT NOT NULL,
         pot INTEGER NOT NULL,
         computer_money INTEGER NOT NULL,
         player_money INTEGER NOT NULL,
         PRIMARY KEY(round, seq)) WITHOUT ROWID;
INSERT INTO actions VALUES(1,1,1,'computer','bet',40,replace('我下注 $40\r輪到你','\r',char(13)),replace('我下注 $%1\r輪到你','\r',char(13)),'40',50,9955,9995);
INSERT INTO actions VALUES(1,2,1,'player','follow',40,'','','',90,9955,9955);
INSERT INTO actions VALUES(1,3,2,'player','bet',10,'','%1','',100,9955,9945);
INSERT INTO actions VALUES(2,1,1,'computer','bet',40,replace('我下注 $40\r輪到你','\r',char(13)),replace('我下注 $%1\r輪到你','\r',char(13)),'40',50,9955,9995);
INSERT INTO actions VALUES(2,2,1,'player','follow',40,'','','',90,9955,9955);
INSERT INTO actions VALUES(2,3,2,'player','bet',10,'','%1','',100,9955,9945);
CREATE INDEX players_by_name ON players(name, id);
CREATE INDEX visits_by_player ON visits(player, id);
COMMIT;
PRAGMA user_version = 1;
