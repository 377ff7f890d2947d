// The combined actions of the checks, from the entered loads and factors.
#pragma once

class CProjectData;

enum class Combination { Fundamental, Accidental };

// Service factors gG1, gQ1: phase 1 the loads before strengthening, phase 2 all loads.
struct ServiceLoads {
    double N1;
    double M1;
    double N2;
    double M2;
};

// Ultimate factors of the combination applied to the loads before and after strengthening.
struct UltimateLoads {
    double N;
    double M;
    double V;
};

ServiceLoads CombineService(const CProjectData& project);
UltimateLoads CombineUltimate(const CProjectData& project, Combination combination);
