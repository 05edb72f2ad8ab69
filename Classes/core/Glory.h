// The award counters of one player in one game; the same names are the database's lifetime columns.
#pragma once

class Glory
{
public:
    Glory();

    int HT;     // hat trick
    int TITB;   // three in the black
    int Ton80;  // ton 80
    int TIAB;   // three in a bed
    int LowTon; // low ton
    int HighTon;
    int WH; // white horse
};
