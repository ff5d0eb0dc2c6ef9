#include "SettingsKey.h"

#include "RegFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace tallowin {

namespace {

const char relativeFile[] = "/Zorvane/Tallowin.reg";

QString rootName(SettingsRoot root)
{
    return root == SettingsRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                             : QStringLiteral("HKEY_LOCAL_MACHINE");
}

} // namespace

SettingsPaths SettingsPaths::standard()
{
    SettingsPaths paths;
    paths.userFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String(relativeFile);
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        paths.machineFiles << dir + QLatin1String(relativeFile);
    // An install under a prefix of its own (such as one in the user's home) carries
    // its machine-wide file there.
    if (QCoreApplication::instance())
        paths.machineFiles << QCoreApplication::applicationDirPath() + QLatin1String("/../etc/xdg")
                + QLatin1String(relativeFile);
    return paths;
}

QString SettingsPaths::existingMachineFile() const
{
    for (const QString &file : machineFiles) {
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

SettingsKey::SettingsKey(SettingsPaths paths) : m_paths(std::move(paths)) { }

SettingsKey::~SettingsKey()
{
    close();
}

QString SettingsKey::keyPath()
{
    return QStringLiteral("\\Software\\Zorvane\\Tallowin");
}

bool SettingsKey::openReadOnly(SettingsRoot root)
{
    close();
    const QString file = root == SettingsRoot::CurrentUser ? m_paths.userFile : m_paths.existingMachineFile();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    auto settings = std::make_unique<QSettings>(file, QSettings::Format(RegFile::settingsFormat()));
    if (settings->status() != QSettings::NoError)
        return false;
    const QString section = rootName(root) + keyPath();
    const QString prefix = RegFile::mapKey(section, QString());
    const QStringList keys = settings->allKeys();
    const bool exists
        = std::any_of(keys.cbegin(), keys.cend(), [&](const QString &key) { return key.startsWith(prefix); });
    if (!exists)
        return false;
    m_settings = std::move(settings);
    m_section = section;
    m_file = file;
    m_writable = false;
    m_error.clear();
    return true;
}

bool SettingsKey::openForWrite()
{
    close();
    if (m_paths.userFile.isEmpty() || QFileInfo(m_paths.userFile).isDir())
        return false;
    m_settings = std::make_unique<QSettings>(m_paths.userFile, QSettings::Format(RegFile::settingsFormat()));
    m_section = rootName(SettingsRoot::CurrentUser) + keyPath();
    m_file = m_paths.userFile;
    m_writable = true;
    m_error.clear();
    return true;
}

bool SettingsKey::close()
{
    if (!m_settings)
        return true;
    bool ok = true;
    if (m_writable) {
        backUpDamagedFile();
        QDir().mkpath(QFileInfo(m_file).absolutePath());
        m_settings->sync();
        ok = m_settings->status() == QSettings::NoError;
    }
    m_settings.reset();
    m_writable = false;
    return ok;
}

bool SettingsKey::isOpen() const
{
    return m_settings != nullptr;
}

std::optional<QVariant> SettingsKey::rawValue(const QString &name) const
{
    if (!m_settings)
        return std::nullopt;
    const QVariant value = m_settings->value(RegFile::mapKey(m_section, name));
    if (!value.isValid())
        return std::nullopt;
    return value;
}

bool SettingsKey::valueExists(const QString &name) const
{
    return rawValue(name).has_value();
}

bool SettingsKey::failRead(const QString &text)
{
    m_error = text;
    return false;
}

std::optional<qint32> SettingsKey::readInteger(const QString &name)
{
    if (!m_error.isEmpty())
        return std::nullopt;
    const auto value = rawValue(name);
    if (!value)
        return std::nullopt;
    if (value->metaType().id() != QMetaType::UInt) {
        failRead(QStringLiteral("The setting \"%1\" is not a whole number and cannot be read.").arg(name));
        return std::nullopt;
    }
    return static_cast<qint32>(value->toUInt());
}

std::optional<QString> SettingsKey::readString(const QString &name)
{
    if (!m_error.isEmpty())
        return std::nullopt;
    const auto value = rawValue(name);
    if (!value)
        return std::nullopt;
    if (value->metaType().id() != QMetaType::QString) {
        failRead(QStringLiteral("The setting \"%1\" is not a text and cannot be read.").arg(name));
        return std::nullopt;
    }
    return value->toString();
}

std::optional<QByteArray> SettingsKey::readBinary(const QString &name, int maxBytes)
{
    if (!m_error.isEmpty())
        return std::nullopt;
    const auto value = rawValue(name);
    if (!value)
        return std::nullopt;
    if (value->metaType().id() != QMetaType::QByteArray) {
        failRead(QStringLiteral("The setting \"%1\" is not binary data and cannot be read.").arg(name));
        return std::nullopt;
    }
    const QByteArray data = value->toByteArray();
    if (data.size() > maxBytes) {
        failRead(
            QStringLiteral("The setting \"%1\" holds more data than expected and cannot be read.").arg(name));
        return std::nullopt;
    }
    return data;
}

void SettingsKey::writeInteger(const QString &name, qint32 value)
{
    if (m_settings && m_writable)
        m_settings->setValue(
            RegFile::mapKey(m_section, name), QVariant::fromValue(static_cast<quint32>(value)));
}

void SettingsKey::writeString(const QString &name, const QString &value)
{
    if (m_settings && m_writable)
        m_settings->setValue(RegFile::mapKey(m_section, name), QVariant(value));
}

void SettingsKey::writeBinary(const QString &name, const QByteArray &data)
{
    if (m_settings && m_writable)
        m_settings->setValue(RegFile::mapKey(m_section, name), QVariant(data));
}

void SettingsKey::backUpDamagedFile() const
{
    // Lines that cannot be read are dropped when the file is written again; what a
    // person wrote by hand is kept beside it so that nothing disappears silently.
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    if (RegFile::parse(content).unreadableLines == 0)
        return;
    QSaveFile backup(m_file + QLatin1String(".bak"));
    if (backup.open(QIODevice::WriteOnly) && backup.write(content) == content.size())
        backup.commit();
}

} // namespace tallowin
