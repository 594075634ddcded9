#pragma once
// Data errors of the model layer. They carry no state: the text of what()
// is their whole content. Thrown by value, caught at dialog level.

#include <exception>

namespace Helper {

class CExceptionIOFailure : public std::exception
{
public:
    ~CExceptionIOFailure() override = default;
    const char *what() const noexcept override;
};

class CExceptionInvalidParameter : public std::exception
{
public:
    ~CExceptionInvalidParameter() override = default;
    const char *what() const noexcept override;
};

class CExceptionInvalidImageMetric : public std::exception
{
public:
    ~CExceptionInvalidImageMetric() override = default;
    const char *what() const noexcept override;
};

} // namespace Helper
