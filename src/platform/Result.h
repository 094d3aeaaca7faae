#pragma once

#include <QString>

#include <optional>
#include <utility>

/** A failed step: the system's error text (or what the step says went wrong). */
struct Failure
{
    QString error;
};

/**
 * What a step that touches files, the network or the system gives back: its value, or the
 * failure with its error text. Success is a state of its own, never an empty text, so a failure
 * whose text happens to be empty still fails.
 */
template <typename T>
class Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    /** Only when ok(). */
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }
    /** Empty when ok(). */
    const QString &error() const { return m_error; }

private:
    std::optional<T> m_value;
    QString m_error;
};

template <>
class Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_error(std::move(failure.error)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return m_error; }

private:
    bool m_failed = false;
    QString m_error;
};
