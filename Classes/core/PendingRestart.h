// What the database's start (SqlUtil::init) asks of the results kept for later, without knowing their keeper
// (PendingResults, which writes through SqlUtil and so sits above it).
#pragma once

// PendingResults::getInstance()->restart(): forgets what an earlier start kept in memory, reads the file of the
// writable directory and tries to write what it holds.
void restartPendingResults();
