// Base of the general-purpose classes that have a run-time class name and an archive form.
#pragma once

class CArchive;

class CxSerializable {
public:
    static constexpr int kSchema = 1;

    virtual ~CxSerializable() = default;
    virtual const char* ClassName() const = 0;
    // Writes the object when the archive stores, reads it when the archive loads.
    virtual void Serialize(CArchive& archive) = 0;

protected:
    CxSerializable() = default;
    CxSerializable(const CxSerializable&) = default;
    CxSerializable& operator=(const CxSerializable&) = default;
};
