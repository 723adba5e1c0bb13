#pragma once
// The one boundary between the system's texts and Qt's: Windows-1252 std::string on one
// side, QString on the other; paths in the platform's encoding likewise.

#include <QString>
#include <string>

QString     VersQString(const std::string& cp1252);
std::string DepuisQString(const QString& texte);          // '?' for what Windows-1252 lacks

QString     CheminVersQString(const std::string& chemin);  // platform encoding -> QString
std::string CheminDepuisQString(const QString& chemin);    // QString -> platform encoding
