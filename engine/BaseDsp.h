#pragma once

namespace TVL
{

class BaseProcessor;

/** A signal-processing engine, as the processor drives it.

    prepare(), setParameter(), process() and processBypassed() are called one at a time, prepare() first. Only
    prepare() may allocate. getMeterValue() may be called from any thread at any time.
*/
class BaseDsp
{
public:
    explicit BaseDsp (BaseProcessor* owningProcessor) noexcept : owner (owningProcessor) {}
    virtual ~BaseDsp() = default;

    BaseDsp (const BaseDsp&) = delete;
    BaseDsp& operator= (const BaseDsp&) = delete;

    /** Clears the signal history. If any argument differs from the last call, the engine is also rebuilt and returns
        to its default parameters, so the caller has to send every value again.
    */
    virtual void prepare (double sampleRate, int maxBlockSize, int numInputs, int numOutputs) = 0;

    /** Takes a raw value: 0..1 for a continuous parameter, the choice's index for any other. */
    virtual void setParameter (int index, float value) = 0;

    /** Processes as many channels as the engine was prepared for. Inputs and outputs may be the same buffers. */
    virtual void process (int numSamples, const float* const* inputs, float* const* outputs) = 0;
    virtual void process (int numSamples, const double* const* inputs, double* const* outputs) = 0;

    /** Only delays the input by latencySamples. */
    virtual void processBypassed (int numSamples, const float* const* inputs, float* const* outputs) = 0;
    virtual void processBypassed (int numSamples, const double* const* inputs, double* const* outputs) = 0;

    /** A level in 0..1. */
    virtual double getMeterValue (int index) const = 0;

    /** The value of a parameter that the engine drives, for engines that have such. */
    virtual double getOutputValue (int /*index*/) const { return 0.0; }

    int latencySamples = 0;

protected:
    struct Settings
    {
        int maxBlockSize = 0;
        double sampleRate = 0.0;
        int numInputs = 0;
        int numOutputs = 0;

        bool operator== (const Settings&) const = default;
    };

    Settings settings; ///< of the last preparation
    BaseProcessor* const owner;
};

} // namespace TVL
