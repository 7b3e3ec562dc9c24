// The storage kit: whole files through a replaceable back end. The console's saves go this way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ink::Quillon {

/// A storage back end. Bytes are held in strings.
class IOAgent {
 public:
  virtual ~IOAgent() = default;

  virtual std::filesystem::path GetBasePath() const = 0;
  virtual void Init() {}
  virtual bool IsFileExist(std::string_view path) const = 0;
  virtual void SetString(std::string_view key, std::string data) = 0;
  virtual std::string GetString(std::string_view key) const = 0;
  virtual std::string GetBytes(std::string_view key) const = 0;
  virtual void SetBytes(std::string_view key, std::string data) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void Save() {}
  virtual void Copy(std::string_view source, std::string_view destination, bool overwrite) = 0;
};

/// Keeps each key as a file in the data folder. Reading a missing or unreadable one throws.
class UniversalIOAgent final : public IOAgent {
 public:
  static UniversalIOAgent& GetInstance();

  std::filesystem::path GetFullPath(std::string_view key) const { return GetBasePath() / key; }
  std::filesystem::path GetBasePath() const override;
  bool IsFileExist(std::string_view path) const override;
  void SetString(std::string_view key, std::string data) override;
  std::string GetString(std::string_view key) const override { return GetBytes(key); }
  std::string GetBytes(std::string_view key) const override;
  void SetBytes(std::string_view key, std::string data) override;
  bool HasKey(std::string_view key) const override { return IsFileExist(key); }
  void DeleteKey(std::string_view key) override;
  void Copy(std::string_view source, std::string_view destination, bool overwrite) override;
};

/// Every operation throws until an agent is set.
class StorageSystem {
 public:
  static StorageSystem& Instance();

  void SetIOAgent(IOAgent& agent) { ioAgent = &agent; }
  std::filesystem::path BasePath() const { return agent().GetBasePath(); }
  bool IsFileExist(std::string_view path) const { return agent().IsFileExist(path); }
  void Copy(std::string_view source, std::string_view target, bool overwrite) {
    agent().Copy(source, target, overwrite);
  }
  void Delete(std::string_view path) { agent().DeleteKey(path); }
  std::string LoadBytesFromFile(std::string_view path) const { return agent().GetBytes(path); }
  std::string LoadStringFromFile(std::string_view path) const { return agent().GetString(path); }
  void WriteBytesToFile(std::string_view path, std::string bytes);
  void WriteStringToFile(std::string_view path, std::string text);

 private:
  IOAgent& agent() const;

  IOAgent* ioAgent = nullptr;
};

/// The stored preferences.
class SuperPlayerPrefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetString(std::string_view key, const std::string& value);
  static std::string GetString(std::string_view key, const std::string& fallback = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

/// What the game asks about the machine. Languages go by their English names without blanks.
class ApplicationEx {
 public:
  static const std::filesystem::path& PersistentDataPath();
  static bool IsSwitchRuntime();
  static std::string SystemLanguage();
  /// "English" for an unknown code.
  static std::string GetSystemLanguage(std::string_view code);
  /// The code that GetSystemLanguage knows a locale such as "zh-CN" or "fr-FR" by.
  static std::string language_code(std::string_view locale);
};

}  // namespace ink::Quillon
