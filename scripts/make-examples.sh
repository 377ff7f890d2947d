#!/usr/bin/env bash
# Writes the example projects of examples/ with vak-cli save (run after a build).
# Values are in internal units: m, m2, MN, MN.m, MPa, radians.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/bin/vak-cli}

"$cli" save examples/rectangle.vak \
    --set "Projet=Exemple : poutre rectangulaire" --set "NomSection=Travée 1, mi-portée" \
    --set Affaire=EX-01 --set Note=N1 --set "Ingenieur=A. Martin" \
    --set SectionType=0 --set b=0.40 --set h=0.80 \
    --set As1=0.001257 --set zAs1=0.05 --set As2=0.000314 --set zAs2=0.75 --set AtSt=0.0005 \
    --set MG1=0.15 --set MQ1=0.05 --set VG1=0.08 --set VQ1=0.03 \
    --set MG2=0.05 --set MQ2=0.15 --set VG2=0.03 --set VQ2=0.10 \
    --set nAfi1=3 --set bAfi1=0.30 --set zAf=0 \
    --set VAKDisposition=1

"$cli" save examples/t-section.vak \
    --set "Projet=Exemple : poutre en Té" --set "NomSection=Travée 2, mi-portée" \
    --set Affaire=EX-02 --set Note=N2 --set "Ingenieur=A. Martin" \
    --set SectionType=1 --set b=0.30 --set h=0.90 --set bs=1.20 --set hs=0.15 \
    --set As1=0.000942 --set zAs1=0.04 --set As2=0.000628 --set zAs2=0.09 \
    --set As3=0.000226 --set zAs3=0.45 --set As4=0.000452 --set zAs4=0.86 --set AtSt=0.0004 \
    --set Fissuration=1 \
    --set MG1=0.15 --set MQ1=0.05 --set NG1=0.05 --set VG1=0.10 \
    --set MG2=0.03 --set MQ2=0.04 --set VG2=0.05 --set VQ2=0.08 \
    --set nAfi1=2 --set bAfi1=0.30 --set nAfi2=2 --set bAfi2=0.15 --set eAfi2=0.05 \
    --set nAfs2=1 --set bAfs2=0.10 --set eAfs2=0.02 --set zAf=0 \
    --set VAKDisposition=4

"$cli" save examples/i-section.vak \
    --set "Projet=Exemple : poutre en I" --set "NomSection=Appui, about du renfort" \
    --set Affaire=EX-03 --set Note=N3 --set "Ingenieur=A. Martin" \
    --set SectionType=2 --set b=0.25 --set h=1.20 \
    --set bs=0.80 --set hs=0.18 --set bi=0.60 --set hi=0.20 \
    --set As1=0.001571 --set zAs1=0.05 --set As2=0.000471 --set zAs2=1.15 --set AtSt=0.0006 \
    --set MG1=0.40 --set MQ1=0.10 --set VG1=0.15 \
    --set MG2=0.20 --set MQ2=0.30 --set VG2=0.05 --set VQ2=0.15 \
    --set nAfi1=3 --set bAfi1=0.50 --set nAfi2=2 --set bAfi2=0.15 --set eAfi2=0.02 \
    --set nAfi3=1 --set bAfi3=0.15 --set nAfs3=1 --set bAfs3=0.20 \
    --set nAfs2=1 --set bAfs2=0.10 --set eAfs2=0.04 --set nAfs1=1 --set bAfs1=0.60 --set zAf=0 \
    --set VAKDisposition=5 --set nAft=1 --set bAft=0.10 --set sAft=0.30 --set SectionPosition=1
