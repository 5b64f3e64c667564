// The parts of the asset generator, each writing its files under `outDir`.
#pragma once
#include <string>

bool GeneratePictures(const std::string& outDir, const std::string& logoFontPath);
bool GenerateTexts(const std::string& outDir, const std::string& fontPath);
bool GenerateSounds(const std::string& outDir);
bool GenerateMusic(const std::string& outDir);
