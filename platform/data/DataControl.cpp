#include "DataControl.h"

#include "Database.h"

namespace velnora {

DataControl::DataControl(QObject *parent) : QObject(parent)
{
    m_recordset.setMoveHandler([this] { onMoved(); });
}

DataControl::~DataControl()
{
    m_recordset.setMoveHandler({});
}

bool DataControl::connectLanguage(const QString &installFolder, const QString &language,
                                  const QString &password, QString *error)
{
    clearConnection();
    auto db = std::make_shared<Database>();
    if (!db->openLanguageDatabase(installFolder, language, password, &m_lastError)) {
        if (error)
            *error = m_lastError;
        return false;
    }
    m_db = std::move(db);
    return true;
}

bool DataControl::connectFile(const QString &path, const QString &password, QString *error)
{
    clearConnection();
    auto db = std::make_shared<Database>();
    if (!db->open(path, password, &m_lastError)) {
        if (error)
            *error = m_lastError;
        return false;
    }
    m_db = std::move(db);
    return true;
}

void DataControl::setDatabase(std::shared_ptr<Database> db)
{
    m_recordset.clear();
    m_db = std::move(db);
}

bool DataControl::hasConnection() const
{
    return m_db && m_db->isOpen();
}

void DataControl::clearConnection()
{
    m_recordset.clear();
    m_db.reset();
}

bool DataControl::refresh(QString *error)
{
    return refresh(Recordset::fetch(m_db, m_recordSource), error);
}

bool DataControl::refresh(RecordsetRows rows, QString *error)
{
    if (!hasConnection()) {
        m_recordset.clear();
        m_lastError = QStringLiteral("There is no database connection.");
        updateBindings();
        if (error)
            *error = m_lastError;
        return false;
    }
    if (!m_recordset.open(m_db, std::move(rows), &m_lastError)) {
        updateBindings();
        if (error)
            *error = m_lastError;
        return false;
    }
    m_lastError.clear();
    return true;
}

int DataControl::bindField(const QString &field, QObject *target, const QByteArray &property)
{
    Binding binding;
    binding.id = m_nextBindingId++;
    binding.field = field;
    binding.target = target;
    binding.property = property;
    m_bindings.append(binding);
    return binding.id;
}

int DataControl::bindField(const QString &field, std::function<void(const QVariant &)> callback)
{
    Binding binding;
    binding.id = m_nextBindingId++;
    binding.field = field;
    binding.callback = std::move(callback);
    m_bindings.append(binding);
    return binding.id;
}

void DataControl::unbindField(int id)
{
    m_bindings.removeIf([id](const Binding &binding) { return binding.id == id; });
}

void DataControl::clearBindings()
{
    m_bindings.clear();
}

bool DataControl::saveBoundFields(QString *error)
{
    for (const Binding &binding : std::as_const(m_bindings)) {
        if (!binding.target || binding.property.isEmpty())
            continue;
        const QString text = binding.target->property(binding.property.constData()).toString();
        if (m_recordset.text(binding.field) == text && !m_recordset.isNull(binding.field))
            continue;
        if (!m_recordset.setValue(binding.field, text)) {
            m_lastError = m_recordset.lastError();
            if (error)
                *error = m_lastError;
            return false;
        }
    }
    if (!m_recordset.update(&m_lastError)) {
        if (error)
            *error = m_lastError;
        return false;
    }
    return true;
}

void DataControl::onMoved()
{
    Q_EMIT moveComplete();
    updateBindings();
}

void DataControl::updateBindings()
{
    // A callback may bind or unbind: work on a copy.
    const QVector<Binding> bindings = m_bindings;
    for (const Binding &binding : bindings) {
        const QVariant value = m_recordset.value(binding.field);
        if (binding.callback) {
            binding.callback(value);
        } else if (binding.target) {
            binding.target->setProperty(binding.property.constData(),
                                        value.isValid() ? value : QVariant(QString()));
        }
    }
}

} // namespace velnora
